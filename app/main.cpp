// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <optional>

#include "app/CommandLine.h"
#include "app/PolishTranslation.h"
#include "app/Program.h"
#include "platform/ProgramLayout.h"
#include "platform/SystemInstanceChannel.h"
#include "platform/SystemInstanceLock.h"
#include "platform/TerminationSignals.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exitCode = tekvino::AnswerCommandLine(argc, argv)) return *exitCode;
  tekvino::TerminationSignals::HoldBack();
  // A second copy for the same user asks the running one to open its menu, then ends quietly.
  tekvino::SystemInstanceLock instanceLock;
  if (!instanceLock.TryAcquire()) {
    QCoreApplication application(argc, argv);
    tekvino::SystemInstanceChannel::SendShowMenu();
    return 0;
  }

  // The bar parks below the screen, which only X11 lets a window do; in a Wayland session
  // XWayland gives the program that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication application(argc, argv);
  // The program lives in the notification area: closing a message box must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  tekvino::InstallPolishTranslation();
  tekvino::Program program(tekvino::ProgramLayout::Detect(QCoreApplication::applicationFilePath()),
                           instanceLock);
  QObject::connect(&program, &tekvino::Program::quitRequested, &application,
                   &QCoreApplication::quit);
  tekvino::TerminationSignals termination;
  // Asked to end during the start (a question it asks runs its own event loop), the program
  // ends as soon as the start is over: quit alone does nothing before exec.
  bool endRequested = false;
  QObject::connect(&termination, &tekvino::TerminationSignals::terminationRequested, &application,
                   [&endRequested] {
                     endRequested = true;
                     QCoreApplication::exit(0);
                   });
  program.Start();
  if (!endRequested) QApplication::exec();
  return 0;
}
