// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FullScreenProbe.h"

namespace tekvino {

// Looks at the window the window manager reports as active (needs a QGuiApplication). The
// program's own windows, the desktop and maximised windows never count; without a window
// system that answers, nothing is full screen.
class SystemFullScreenProbe : public FullScreenProbe {
 public:
  bool IsForegroundFullScreen() const override;
};

}  // namespace tekvino
