#include <QApplication>

#include "app/Program.h"
#include "platform/SystemInstanceLock.h"
#include "platform/TerminationSignals.h"

int main(int argc, char* argv[]) {
  tekvino::TerminationSignals::HoldBack();
  // A second copy for the same user ends at once and quietly.
  tekvino::SystemInstanceLock instanceLock;
  if (!instanceLock.TryAcquire()) return 0;

  // The bar parks below the screen, which only X11 lets a window do; in a Wayland session
  // XWayland gives the program that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication application(argc, argv);
  tekvino::Program program(QCoreApplication::applicationDirPath());
  tekvino::TerminationSignals termination;
  QObject::connect(&termination, &tekvino::TerminationSignals::terminationRequested, &application,
                   &QCoreApplication::quit);
  program.Start();
  QApplication::exec();
  return 0;
}
