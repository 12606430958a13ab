// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tekvino {
namespace {

// Sets the process time zone for one test and puts the old one back.
class TimeZoneOverride {
 public:
  explicit TimeZoneOverride(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      old_ = old;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneOverride() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The seconds of the clock SystemClock reads. std::time reads a coarser clock on Linux, which
// can still show the last second a few milliseconds into the next.
std::time_t SystemSeconds() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

DateTime UtcPlus(std::time_t moment, int offsetMinutes) {
  std::tm utc{};
  gmtime_r(&moment, &utc);
  const DateTime value = *EncodeDateTime(
      {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
  return value + std::chrono::minutes{offsetMinutes};
}

TEST(ClockTest, SystemClockReadsTheLocalWallClock) {
  struct ZoneCase {
    const char* zone;
    int offsetMinutes;  // local time minus UTC
  };
  const ZoneCase cases[] = {{"UTC0", 0}, {"XYZ-5:30", 330}, {"ABC+8", -480}};
  for (const ZoneCase& row : cases) {
    TimeZoneOverride zone(row.zone);
    const std::time_t before = SystemSeconds();
    const DateTime now = SystemClock().Now();
    const std::time_t after = SystemSeconds();
    EXPECT_GE(now, UtcPlus(before, row.offsetMinutes)) << row.zone;
    EXPECT_LT(now, UtcPlus(after + 1, row.offsetMinutes)) << row.zone;
  }
}

}  // namespace
}  // namespace tekvino
