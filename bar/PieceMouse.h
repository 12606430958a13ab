// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace tekvino {

// Turns the mouse on one piece of the bar into its two actions: a click (the left button
// pressed and released over the piece) and the release of the right button. Every press is
// taken by the piece, so no button reaches what lies beneath it.
class PieceMouse : public QObject {
 public:
  // An empty action means the piece does nothing for that button.
  PieceMouse(QWidget* piece, std::function<void()> click, std::function<void()> rightRelease);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* piece_;
  std::function<void()> click_;
  std::function<void()> rightRelease_;
  bool leftPressed_ = false;
};

}  // namespace tekvino
