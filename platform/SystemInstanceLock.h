// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "platform/InstanceLock.h"

namespace tekvino {

// A lock on a file, which the system releases however the process ends.
class SystemInstanceLock : public InstanceLock {
 public:
  explicit SystemInstanceLock(std::filesystem::path file = DefaultFile());
  ~SystemInstanceLock() override;
  SystemInstanceLock(const SystemInstanceLock&) = delete;
  SystemInstanceLock& operator=(const SystemInstanceLock&) = delete;

  bool TryAcquire() override;
  void Release() override;

  // "TEKVINO_MUTEX" in the user's runtime folder; in the temp folder, which every user
  // shares, the name carries the user's id so that users do not lock each other out.
  static std::filesystem::path DefaultFile();

 private:
  std::filesystem::path file_;
  int descriptor_ = -1;
};

}  // namespace tekvino
