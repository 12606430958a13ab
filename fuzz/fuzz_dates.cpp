// SPDX-License-Identifier: GPL-3.0-or-later
// A publication-date text, read by the 17 layouts and, after its first line, by a token
// format; and the zone at its end.

#include <cstdlib>
#include <string>

#include "engine/DateParser.h"
#include "engine/ZoneOffset.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const std::string_view input = AsText(data, size);
  LocaleNames names = PolishLocaleNames();
  const std::string text = BlankTimeDesignators(input);
  for (const bool oneHour : {false, true}) {
    if (const std::optional<DateTime> date = ParsePubDate(text, oneHour, names, 2024)) {
      const DateTimeFields fields = DecodeDateTime(*date);
      if (fields.year < 1 || fields.year > 9999) std::abort();
      FormatAlertDate(*date);
    }
  }
  const auto [format, dateText] = SplitAtLineBreak(input);
  FormatDateMinute(ParseDateByFormat(format, dateText, true, names, 2024));
  if (const auto offset = ReadZoneOffset(input)) {
    if (offset->count() <= -24 * 60 || offset->count() >= 24 * 60) std::abort();
    ToLocalTime(kInvalidDate + std::chrono::hours(24 * 365 * 120), *offset);
  }
  return 0;
}
