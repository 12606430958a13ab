// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFileOpener.h"

#include <QProcess>

namespace tekvino {

void SystemFileOpener::Open(const QString& path, std::function<void(bool opened)> answered) {
  auto* process = new QProcess;
  process->setProgram(QStringLiteral("xdg-open"));
  process->setArguments({path});
  QObject::connect(process, &QProcess::finished, process,
                   [process, answered](int exitCode, QProcess::ExitStatus status) {
                     answered(status == QProcess::NormalExit && exitCode == 0);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, answered](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     answered(false);
                     process->deleteLater();
                   });
  process->start();
}

}  // namespace tekvino
