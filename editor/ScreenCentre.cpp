// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ScreenCentre.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tekvino {

// Shrinks the window to its screen's available area, never enlarging it, then centres the frame,
// title bar included. Without a screen it does nothing.
void PlaceInScreenCentre(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window.resize(window.size().boundedTo(area.size()));
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

}  // namespace tekvino
