// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FullScreenProbe.h"

namespace tekvino {

// Answers whether the foreground is full screen from a public flag a test sets.
class FakeFullScreenProbe : public FullScreenProbe {
 public:
  bool IsForegroundFullScreen() const override { return fullScreen; }

  bool fullScreen = false;
};

}  // namespace tekvino
