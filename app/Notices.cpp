// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Notices.h"

#include <QApplication>

namespace tekvino {

// Finds the window a message belongs to and keeps the open messages by name. A box deletes itself
// when closed, so the map holds guarded pointers that turn null by themselves, while the name
// stays in the map.
QWidget* MessageParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

Notices::~Notices() {
  for (auto& [name, box] : boxes_) delete box.data();
}

QMessageBox& Notices::Show(QMessageBox::Icon icon, const QString& title, const QString& text,
                           const QString& name) {
  // A new name gets a null entry, which is harmless to delete. The old box goes before the parent
  // is looked up, as it could itself be the active window and be picked.
  delete boxes_[name].data();
  QWidget* parent = MessageParent();
  auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
  box->setObjectName(name);
  box->setModal(false);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // A window that stays on top would otherwise still cover its own message.
  if (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
  }
  boxes_[name] = box;
  box->show();
  box->raise();
  box->activateWindow();
  return *box;
}

QMessageBox* Notices::Shown(const QString& name) const {
  const auto found = boxes_.find(name);
  // Closing hides a box at once but deletes it a little later, so a pointer that is not null is no
  // proof that it is open.
  if (found == boxes_.end() || !found->second || !found->second->isVisible()) return nullptr;
  return found->second.data();
}

}  // namespace tekvino
