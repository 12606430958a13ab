#include <QApplication>

#include "app/Program.h"
#include "platform/SystemInstanceLock.h"
#include "platform/TerminationSignals.h"

int main(int argc, char* argv[]) {
  // A second copy for the same user ends at once and quietly.
  tekvino::SystemInstanceLock instanceLock;
  if (!instanceLock.TryAcquire()) return 0;

  QApplication application(argc, argv);
  tekvino::Program program(QCoreApplication::applicationDirPath());
  tekvino::TerminationSignals termination;
  QObject::connect(&termination, &tekvino::TerminationSignals::terminationRequested, &application,
                   &QCoreApplication::quit);
  program.FormCreate();
  QApplication::exec();
  return 0;
}
