// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/ProcessCpuTime.h"

#include <sys/resource.h>

namespace tekvino {

// Adds the user and the system time that getrusage reports for the process; both come in whole
// microseconds, so shorter spans do not show.
std::chrono::nanoseconds ProcessCpuTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto time = [](const timeval& value) {
    return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
  };
  return time(usage.ru_utime) + time(usage.ru_stime);
}

}  // namespace tekvino
