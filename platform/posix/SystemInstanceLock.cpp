// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "platform/PerUserFile.h"

namespace tekvino {

// Holds an exclusive flock through an open descriptor: TryAcquire stores the descriptor only once
// the lock is won, and Release, which the destructor also calls, closes it. A descriptor_ of -1
// means not held.
SystemInstanceLock::SystemInstanceLock(std::filesystem::path file) : file_(std::move(file)) {}

SystemInstanceLock::~SystemInstanceLock() { Release(); }

void SystemInstanceLock::Release() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
}

bool SystemInstanceLock::TryAcquire() {
  if (descriptor_ >= 0) return true;
  // O_CLOEXEC keeps programs started from here from inheriting the descriptor and the lock with
  // it.
  const int descriptor = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return false;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return false;
  }
  descriptor_ = descriptor;
  return true;
}

std::filesystem::path SystemInstanceLock::DefaultFile() { return PerUserFile("TEKVINO_MUTEX"); }

}  // namespace tekvino
