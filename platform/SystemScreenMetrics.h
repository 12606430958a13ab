// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenMetrics.h"

namespace tekvino {

// The screens as Qt reports them; a program without a screen gets a 1920 x 1080 desktop at 96
// pixels per inch so that the bar can still be built.
class SystemScreenMetrics final : public ScreenMetrics {
 public:
  int VirtualDesktopHeight() const override;
  QRect PrimaryWorkArea() const override;
  int LogicalDpi() const override;
  bool CanStandBelowScreen() const override;
};

}  // namespace tekvino
