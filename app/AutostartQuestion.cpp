// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AutostartQuestion.h"

#include <QMessageBox>

#include "platform/Autostart.h"

namespace tekvino {

bool AskForAutostart(Autostart& autostart, const QString& executable) {
  if (!autostart.FolderExists()) return false;
  if (autostart.IsOn()) return true;
  QMessageBox question(
      QMessageBox::Question, QStringLiteral("Informacja"),
      QString::fromUtf8("Tekvino obecnie nie uruchamia się przy starcie systemu.\nCzy chcesz "
                        "włączyć autostart?"),
      QMessageBox::Yes | QMessageBox::No);
  question.setObjectName("autostartQuestion");
  // Asked before anything else of the program is on the screen: it must not hide behind
  // other windows.
  question.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (question.exec() != QMessageBox::Yes) return false;
  return autostart.TurnOn(executable);
}

}  // namespace tekvino
