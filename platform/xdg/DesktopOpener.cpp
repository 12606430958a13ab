// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <utility>

namespace tekvino {
namespace {

// Qt hands a sandboxed program's requests to the desktop portal, which answers at once.
bool InSandbox() {
  return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

}  // namespace

// In a sandbox the answer is what Qt returns; elsewhere it is whether xdg-open exits normally with
// code 0.
void OpenOnDesktop(const QUrl& target, std::function<void(bool handedOver)> answered,
                   std::chrono::milliseconds grace) {
  // Whichever of the process's end, its failure to start and the grace comes first answers.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
  // The stored function is emptied before it is called, so later callers find nothing to call and
  // return.
  const auto once = [answer](bool handedOver) {
    if (!*answer) return;
    const std::function<void(bool)> call = std::exchange(*answer, nullptr);
    call(handedOver);
  };
  if (InSandbox()) {
    const bool handedOver = QDesktopServices::openUrl(target);
    // Posted to the event loop, so the caller is not answered before this function has returned.
    QTimer::singleShot(0, [once, handedOver] { once(handedOver); });
    return;
  }
  auto* process = new QProcess;
  process->setProgram(QStringLiteral("xdg-open"));
  process->setArguments(
      {target.isLocalFile() ? target.toLocalFile() : QString::fromLatin1(target.toEncoded())});
  QObject::connect(process, &QProcess::finished, process,
                   [process, once](int exitCode, QProcess::ExitStatus status) {
                     once(status == QProcess::NormalExit && exitCode == 0);
                     process->deleteLater();
                   });
  // A program that fails to start emits no finished signal, so this handler must answer and delete
  // the process itself. After a crash, finished does both.
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, once](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     once(false);
                     process->deleteLater();
                   });
  // Still running after the grace counts as handed over; the process lives on until it ends. As
  // the timer's context, a process deleted earlier cancels the call.
  QTimer::singleShot(grace, process, [once] { once(true); });
  process->start();
}

}  // namespace tekvino
