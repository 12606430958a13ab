#include "platform/SystemFileOpener.h"

#include <QProcess>

namespace tekvino {

void SystemFileOpener::Open(const QString& path, std::function<void()> failed) {
  auto* process = new QProcess;
  process->setProgram(QStringLiteral("xdg-open"));
  process->setArguments({path});
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int exitCode, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || exitCode != 0) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     process->deleteLater();
                   });
  process->start();
}

}  // namespace tekvino
