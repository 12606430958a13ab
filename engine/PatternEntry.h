// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tekvino {

// A keyword or exclusion pattern with the config.ini section and key it was read from, so
// that a message about it tells the user where to mend it.
struct PatternEntry {
  std::string text;
  std::string section = {};  // "alert1" to "alert4" or "wyjatki"; empty for the program's own
  std::string key = {};

  bool operator==(const PatternEntry&) const = default;
};

// "[alert3] 2"; empty for a pattern of the program's own.
std::string PlaceOf(const PatternEntry& pattern);
// How messages name it: Pattern "pożar" at [alert3] 2.
std::string NameOf(const PatternEntry& pattern);

}  // namespace tekvino
