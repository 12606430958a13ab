// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <map>

class QWidget;

namespace tekvino {

// The window a message has to stand above: the one that takes the input now (the feed editor,
// which is modal and stays on top, above all), else the program's active window. A message
// without it would open behind such a window, or be blocked by it.
QWidget* MessageParent();

// Messages that hold nothing up: each is shown above whichever of the program's windows is in
// front, active, and goes when it is closed. A message replaces the one of the same name.
class Notices {
 public:
  Notices() = default;
  ~Notices();
  Notices(const Notices&) = delete;
  Notices& operator=(const Notices&) = delete;

  QMessageBox& Show(QMessageBox::Icon icon, const QString& title, const QString& text,
                    const QString& name);
  // The open message of that name; null when there is none.
  QMessageBox* Shown(const QString& name) const;

 private:
  std::map<QString, QPointer<QMessageBox>> boxes_;
};

}  // namespace tekvino
