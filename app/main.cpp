#include <QApplication>

#include "app/Program.h"
#include "platform/SystemInstanceLock.h"

int main(int argc, char* argv[]) {
  // A second copy for the same user ends at once and quietly.
  tekvino::SystemInstanceLock instanceLock;
  if (!instanceLock.TryAcquire()) return 0;

  QApplication application(argc, argv);
  tekvino::Program program(QCoreApplication::applicationDirPath());
  program.FormCreate();
  QApplication::exec();
  return 0;
}
