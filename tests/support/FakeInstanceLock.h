// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

namespace tekvino {

// Grants the lock whenever available is true, even if already held, and shows the outcome in held.
class FakeInstanceLock : public InstanceLock {
 public:
  bool TryAcquire() override {
    held = available;
    return held;
  }
  void Release() override { held = false; }

  bool available = true;
  bool held = false;
};

}  // namespace tekvino
