// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/PieceMouse.h"

#include <QMouseEvent>
#include <utility>

namespace tekvino {

PieceMouse::PieceMouse(QWidget* piece, std::function<void()> click,
                       std::function<void()> rightRelease)
    : QObject(piece),
      piece_(piece),
      click_(std::move(click)),
      rightRelease_(std::move(rightRelease)) {
  // Being a child of the piece, this object is deleted along with it and needs no other owner.
  piece_->installEventFilter(this);
}

bool PieceMouse::eventFilter(QObject* watched, QEvent* event) {
  if (watched != piece_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) leftPressed_ = true;
      return true;
    }
    // The second press of a double click makes no second click.
    case QEvent::MouseButtonDblClick:
      // The first release has cleared leftPressed_, so the second one finds no press to complete.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it, so the position decides whether it counts.
        const bool click = leftPressed_ && piece_->rect().contains(mouse->position().toPoint());
        leftPressed_ = false;
        if (click && click_) click_();
      } else if (mouse->button() == Qt::RightButton && rightRelease_) {
        // Unlike a click, this asks for neither an earlier press nor a position inside the piece.
        rightRelease_();
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tekvino
