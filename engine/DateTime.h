// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tekvino {

// A point in local time, to the second. No time zone is attached; feeds and the clock are
// compared as they come.
using DateTime = std::chrono::local_seconds;

// 1899-12-30 00:00: the moment the program has always given for a date that does not exist.
inline constexpr DateTime kInvalidDate{
    std::chrono::local_days{std::chrono::year{1899} / std::chrono::December / 30}};

struct DateTimeFields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Empty when a field is out of range (year 1..9999, real calendar day, 24-hour clock).
std::optional<DateTime> EncodeDateTime(const DateTimeFields& fields);
DateTimeFields DecodeDateTime(DateTime value);
// The same fields an hour on, 23:xx moving to 00:xx of the next day. Empty when the fields
// given, or the moment an hour later, lie outside what EncodeDateTime accepts.
std::optional<DateTimeFields> OneHourLater(const DateTimeFields& fields);

// "DD.MM HH:NN" as the bar shows it; the separator between hour and minute is the locale's.
std::string FormatAlertDate(DateTime value, char timeSeparator = ':');
// "YYYY-MM-DD HH:MM", for people and tests.
std::string FormatDateMinute(DateTime value);

}  // namespace tekvino
