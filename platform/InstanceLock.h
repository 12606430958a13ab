// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Keeps a second copy of the program from running for the same user.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // True when no other copy holds the lock; it is then held until this object goes.
  virtual bool TryAcquire() = 0;
  // Lets another copy take the lock; nothing when it is not held.
  virtual void Release() = 0;
};

}  // namespace tekvino
