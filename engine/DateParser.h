// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace tekvino {

// Long month and weekday names of the user's locale, in Windows-1250. The month names are
// also a memory: reading a month by name stores the name it found (see ParseDateByFormat).
struct LocaleNames {
  std::array<std::string, 12> months;
  std::array<std::string, 7> weekdays;  // Sunday first
};

// Polish names, for tests and for a locale that offers none.
LocaleNames PolishLocaleNames();

// An item's date text as the cycle reads it: every capital "T" (the one between date and
// time in ISO 8601) becomes a blank.
std::string BlankTimeDesignators(std::string_view text);

// Reads a publication-date text by the 17 layouts the program recognises. Empty when no
// layout matches; the caller reports the text and takes the current time.
std::optional<DateTime> ParsePubDate(std::string_view text, bool oneHour, LocaleNames& names,
                                     int currentYear);

// Reads text by a token format ("DD-MM-YYYY HH:NN"). kInvalidDate when the fields do not
// form a real date and time. With oneHour, an hour is added to the time read, carrying
// into the next day when the hour read is 23.
DateTime ParseDateByFormat(std::string_view format, std::string_view text, bool oneHour,
                           LocaleNames& names, int currentYear);

}  // namespace tekvino
