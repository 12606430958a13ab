#pragma once

#include "platform/InstanceLock.h"

namespace tekvino {

class FakeInstanceLock : public InstanceLock {
 public:
  bool TryAcquire() override { return available; }

  bool available = true;
};

}  // namespace tekvino
