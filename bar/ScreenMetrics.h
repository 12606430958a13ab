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
};

}  // namespace tekvino
