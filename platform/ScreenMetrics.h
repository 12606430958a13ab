// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace tekvino {

// What the bar needs to know about the screens, asked at every use: monitors come and go.
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  // The height of the rectangle around all monitors together.
  virtual int VirtualDesktopHeight() const = 0;
  // The primary monitor without the panels and docks that reserve its edges.
  virtual QRect PrimaryWorkArea() const = 0;
  virtual int LogicalDpi() const = 0;
  // Whether a window may stand below the bottom edge. X11 lets it; a Wayland compositor places
  // windows itself, so there the bar is hidden instead of parked.
  virtual bool CanStandBelowScreen() const = 0;
};

}  // namespace tekvino
