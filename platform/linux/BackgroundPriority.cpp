// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundPriority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace tekvino {
namespace {

// A tenth of an ordinary thread's share of a busy core: long readings wait, the interface does
// not.
constexpr int kBackgroundNice = 10;

}  // namespace

void LowerThisThreadsPriority() {
  // On Linux a nice value belongs to the thread named, not to the whole process. Lowering one's
  // own priority needs no right; a program started nicer than this stays as nice.
  const auto thread = static_cast<id_t>(gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, thread);
  if (errno == 0 && nice < kBackgroundNice) setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

}  // namespace tekvino
