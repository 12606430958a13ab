// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ZoneOffset.h"

#include <array>
#include <ctime>
#include <string>

#include "engine/NumberText.h"
#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// Reads the UTC offset named at the end of a date text, and moves a wall time from such an offset
// into the system's own zone. ReadZoneOffset finds where the time of day stops and takes the whole
// remainder as the zone, first as signed digits, then as a name from the table. An empty result
// means that no zone could be read, which is not the same as an offset of zero. ToLocalTime is
// independent of that search and takes the offset from its caller.
struct NamedZone {
  std::string_view name;  // upper case
  minutes offset;
};

constexpr std::array<NamedZone, 14> kNamedZones = {{
    {"GMT", hours(0)},
    {"UT", hours(0)},
    {"UTC", hours(0)},
    {"Z", hours(0)},
    {"EST", hours(-5)},
    {"EDT", hours(-4)},
    {"CST", hours(-6)},
    {"CDT", hours(-5)},
    {"MST", hours(-7)},
    {"MDT", hours(-6)},
    {"PST", hours(-8)},
    {"PDT", hours(-7)},
    {"CET", hours(1)},
    {"CEST", hours(2)},
}};

// Where the time of day ("H:MM" or "HH:MM", then ":SS" and a fraction if there) ends.
std::optional<std::size_t> TimeOfDayEnd(std::string_view text) {
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', colon + 1)) {
    // A colon that belongs to no time is passed over: in "Date: 10:15 +0100" the first one follows
    // a letter, so the second is tried.
    if (colon == 0 || !IsAsciiDigit(text[colon - 1]) || !ParseDigitsAt(text, colon + 1, 2))
      continue;
    std::size_t end = colon + 3;
    if (end < text.size() && text[end] == ':' && ParseDigitsAt(text, end + 1, 2)) {
      end += 3;
      // The separator is consumed only with a digit behind it; otherwise it stays in the text that
      // is matched as a zone.
      if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') &&
          IsAsciiDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end;
      }
    }
    return end;
  }
  return std::nullopt;
}

std::optional<minutes> NumericOffset(std::string_view zone) {
  if (zone.size() < 5 || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
  // "+0130" has its minutes at 3 and must be 5 long, "+01:30" at 4 and 6 long.
  const std::size_t minutesAt = zone[3] == ':' ? 4 : 3;
  if (zone.size() != minutesAt + 2) return std::nullopt;
  const std::optional<int> h = ParseDigitsAt(zone, 1, 2);
  const std::optional<int> m = ParseDigitsAt(zone, minutesAt, 2);
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  const minutes offset = hours(*h) + minutes(*m);
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

std::optional<minutes> ReadZoneOffset(std::string_view dateText) {
  const std::string_view text = Trim(dateText);
  const std::optional<std::size_t> end = TimeOfDayEnd(text);
  if (!end) return std::nullopt;
  const std::string_view zone = Trim(text.substr(*end));
  if (zone.empty()) return std::nullopt;
  if (const std::optional<minutes> offset = NumericOffset(zone)) return offset;
  const std::string name = UpperAscii(zone);
  for (const NamedZone& known : kNamedZones) {
    if (name == known.name) return known.offset;
  }
  return std::nullopt;
}

DateTime ToLocalTime(DateTime wallTime, minutes utcOffset) {
  // Subtracting the offset gives UTC: 12:00 at +02:00 is 10:00.
  const std::time_t moment =
      std::chrono::duration_cast<std::chrono::seconds>((wallTime - utcOffset).time_since_epoch())
          .count();
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return wallTime;
  return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec})
      .value_or(wallTime);
}

}  // namespace tekvino
