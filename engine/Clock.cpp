#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tekvino {

DateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // A leap second (tm_sec 60) is read as the last second of its minute.
  const DateTimeFields fields{.year = local.tm_year + 1900,
                              .month = local.tm_mon + 1,
                              .day = local.tm_mday,
                              .hour = local.tm_hour,
                              .minute = local.tm_min,
                              .second = std::min(local.tm_sec, 59)};
  return EncodeDateTime(fields).value_or(0.0) + milliseconds / 86'400'000.0;
}

}  // namespace tekvino
