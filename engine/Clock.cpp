// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tekvino {

DateTime SystemClock::Now() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second (tm_sec 60) is read as the last second of its minute.
  const DateTimeFields fields{.year = local.tm_year + 1900,
                              .month = local.tm_mon + 1,
                              .day = local.tm_mday,
                              .hour = local.tm_hour,
                              .minute = local.tm_min,
                              .second = std::min(local.tm_sec, 59)};
  return EncodeDateTime(fields).value_or(kInvalidDate);
}

}  // namespace tekvino
