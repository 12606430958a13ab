#include "engine/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tekvino {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
// Day 0 of a DateTime, counted from the Unix epoch that std::chrono::sys_days counts from.
constexpr int kUnixEpochDay = 25'569;
// A value names a moment of 0001-01-01 to 9999-12-31 while its magnitude stays below these
// (a negative value carries its time of day away from zero).
constexpr double kDaysBeforeZero = 693'594;
constexpr double kDaysFromZero = 2'958'466;

std::chrono::year_month_day CalendarDate(const DateTimeFields& fields) {
  return std::chrono::year_month_day{std::chrono::year{fields.year},
                                     std::chrono::month{static_cast<unsigned>(fields.month)},
                                     std::chrono::day{static_cast<unsigned>(fields.day)}};
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<DateTime> EncodeDateTime(const DateTimeFields& fields) {
  if (!InRange(fields.year, 1, 9999) || !InRange(fields.month, 1, 12) ||
      !InRange(fields.day, 1, 31) || !InRange(fields.hour, 0, 23) ||
      !InRange(fields.minute, 0, 59) || !InRange(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date = CalendarDate(fields);
  if (!date.ok()) {
    return std::nullopt;
  }
  const DateTime day =
      static_cast<DateTime>(std::chrono::sys_days{date}.time_since_epoch().count() + kUnixEpochDay);
  const DateTime time = (fields.hour * 3600.0 + fields.minute * 60.0 + fields.second) / 86400.0;
  // Before day 0 the whole value runs backwards, so the time of day is subtracted.
  return day >= 0 ? day + time : day - time;
}

DateTimeFields DecodeDateTime(DateTime value) {
  if (std::isnan(value)) {
    value = 0;
  }
  // Whole milliseconds first, so that a value a hair below 10:00 still reads as 10:00;
  // beyond the calendar the first or last millisecond of it is read.
  const double lastMillisecond =
      (value < 0 ? kDaysBeforeZero : kDaysFromZero) * static_cast<double>(kMillisecondsPerDay) - 1;
  const std::int64_t total =
      std::llround(std::min(std::fabs(value) * kMillisecondsPerDay, lastMillisecond));
  const std::int64_t days = total / kMillisecondsPerDay;
  const std::int64_t milliseconds = total % kMillisecondsPerDay;
  const std::int64_t dayNumber = value < 0 ? -days : days;
  const std::chrono::year_month_day date{
      std::chrono::sys_days{std::chrono::days{dayNumber - kUnixEpochDay}}};
  const int seconds = static_cast<int>(milliseconds / 1000);
  return DateTimeFields{.year = static_cast<int>(date.year()),
                        .month = static_cast<int>(static_cast<unsigned>(date.month())),
                        .day = static_cast<int>(static_cast<unsigned>(date.day())),
                        .hour = seconds / 3600,
                        .minute = seconds / 60 % 60,
                        .second = seconds % 60};
}

std::optional<DateTimeFields> OneHourLater(const DateTimeFields& fields) {
  if (!EncodeDateTime(fields)) {
    return std::nullopt;
  }
  DateTimeFields later = fields;
  if (later.hour < 23) {
    ++later.hour;
    return later;
  }
  const std::chrono::year_month_day nextDay{std::chrono::sys_days{CalendarDate(fields)} +
                                            std::chrono::days{1}};
  later.year = static_cast<int>(nextDay.year());
  later.month = static_cast<int>(static_cast<unsigned>(nextDay.month()));
  later.day = static_cast<int>(static_cast<unsigned>(nextDay.day()));
  later.hour = 0;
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
