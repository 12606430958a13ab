// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AgeText.h"

#include <chrono>

#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Words an age in Polish, in steps that grow coarser with it. AgeText splits the minutes into
// days, hours and a rest; a day phrase stands alone, the hour phrase serves below a day and the
// minute phrase below an hour. Phrases with letters beyond ASCII are converted to Windows-1250.
std::string DayPhrase(std::int32_t days, std::int32_t hours) {
  if (days == 1) {
    return hours <= 12 ? "(wczoraj)" : "(przedwczoraj)";
  }
  if (days == 2) {
    return "(przedwczoraj)";
  }
  if (days >= 3) {
    return "(" + std::to_string(days) + " dni temu)";
  }
  return {};
}

// For a single hour the rest decides: up to 19 minutes stay one hour, 20 to 40 make 1,5 and 41 or
// more make 2. From two hours on it is ignored: 179 minutes read "2 godz.".
std::string HourPhrase(std::int32_t hours, std::int32_t minutes) {
  if (hours >= 2) {
    return std::to_string(hours) + " godz. ";
  }
  if (minutes <= 19) {
    return Utf8ToWin1250("godzinę ").text;
  }
  return minutes <= 40 ? "1,5 godz. " : "2 godz. ";
}

std::string MinutePhrase(std::int32_t minutes) {
  if (minutes == 1) {
    return Utf8ToWin1250("minutę ").text;
  }
  // So 22 takes "minuty", but 12 and 25 take "minut".
  const std::int32_t lastDigit = minutes % 10;
  const bool teen = minutes % 100 >= 12 && minutes % 100 <= 14;
  const bool few = lastDigit >= 2 && lastDigit <= 4 && !teen;
  return std::to_string(minutes) + (few ? " minuty " : " minut ");
}

}  // namespace

std::int64_t ElapsedMinutes(DateTime now, DateTime then) {
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::abs(now - then)).count();
}

std::string AgeText(std::int32_t minutes) {
  std::int32_t days = 0;
  std::int32_t hours = 0;
  // Stays 1 for an age of zero or less, which thus reads as one minute.
  std::int32_t restMinutes = 1;
  if (minutes > 0) {
    const std::int32_t totalHours = minutes / 60;
    restMinutes = minutes % 60;
    days = totalHours / 24;
    hours = totalHours % 24;
  }
  std::string text(kAgeSeparator);
  const std::string dayPhrase = DayPhrase(days, hours);
  if (!dayPhrase.empty()) {
    return text + dayPhrase;
  }
  text += "(";
  if (hours > 0) {
    text += HourPhrase(hours, restMinutes);
  } else {
    text += MinutePhrase(restMinutes);
  }
  return text + "temu)";
}

}  // namespace tekvino
