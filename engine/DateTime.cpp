// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateTime.h"

#include <cstdio>

namespace tekvino {
namespace {

// Both bounds count as inside: 23 passes as an hour, 24 does not.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<DateTime> EncodeDateTime(const DateTimeFields& fields) {
  // The ranges are checked before any std::chrono type is built: a negative month or day would
  // wrap in the cast to unsigned, and those types hold only small values faithfully.
  if (!InRange(fields.year, 1, 9999) || !InRange(fields.month, 1, 12) ||
      !InRange(fields.day, 1, 31) || !InRange(fields.hour, 0, 23) ||
      !InRange(fields.minute, 0, 59) || !InRange(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{fields.year},
                                         std::chrono::month{static_cast<unsigned>(fields.month)},
                                         std::chrono::day{static_cast<unsigned>(fields.day)}};
  // The range check lets day 31 through for every month; this catches days the month lacks.
  // 2023-02-29 comes back empty, 2024-02-29 is accepted.
  if (!date.ok()) {
    return std::nullopt;
  }
  return std::chrono::local_days{date} + std::chrono::hours{fields.hour} +
         std::chrono::minutes{fields.minute} + std::chrono::seconds{fields.second};
}

DateTimeFields DecodeDateTime(DateTime value) {
  // Rounding down, not towards zero, keeps the time of day non-negative before 1970: -3600 s falls
  // on day -1 and leaves 82800 s, which is 1969-12-31 23:00.
  const std::chrono::local_days day = std::chrono::floor<std::chrono::days>(value);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{value - day};
  return DateTimeFields{.year = static_cast<int>(date.year()),
                        .month = static_cast<int>(static_cast<unsigned>(date.month())),
                        .day = static_cast<int>(static_cast<unsigned>(date.day())),
                        .hour = static_cast<int>(time.hours().count()),
                        .minute = static_cast<int>(time.minutes().count()),
                        .second = static_cast<int>(time.seconds().count())};
}

std::optional<DateTimeFields> OneHourLater(const DateTimeFields& fields) {
  const std::optional<DateTime> moment = EncodeDateTime(fields);
  if (!moment) {
    return std::nullopt;
  }
  // Going through a point in time lets the calendar carry over: 2024-02-28 23:30 becomes
  // 2024-02-29 00:30.
  const DateTimeFields later = DecodeDateTime(*moment + std::chrono::hours{1});
  // Decoding checks no range, so the result is encoded again just to test it: 9999-12-31 23:15
  // moves into year 10000 and is refused.
  if (!EncodeDateTime(later)) {
    return std::nullopt;
  }
  return later;
}

std::string FormatAlertDate(DateTime value, char timeSeparator) {
  const DateTimeFields fields = DecodeDateTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d %02d%c%02d", fields.day, fields.month, fields.hour,
                timeSeparator, fields.minute);
  return text;
}

std::string FormatDateMinute(DateTime value) {
  const DateTimeFields fields = DecodeDateTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", fields.year, fields.month,
                fields.day, fields.hour, fields.minute);
  return text;
}

}  // namespace tekvino
