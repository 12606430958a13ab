// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/IniFile.h"

namespace tekvino {

// One thing in config.ini that will not be used as written.
struct ConfigProblem {
  std::string section;
  std::string key;
  std::string text;  // what is wrong and what happens instead, Windows-1250
  // A pattern that ends every cycle reaching it, or a feed that fails every cycle; the rest
  // are values the program replaces by others and goes on.
  bool fails = false;

  bool operator==(const ConfigProblem&) const = default;
};

// The configuration checked as the program will read and use it: every keyword and exclusion
// pattern compiled as the cycle compiles it (PolskieLitery included), empty ones named, feed
// entries too short to be read or not http(s), and settings that cannot be read or are out
// of range, with the value used instead. Section by section, in key order.
std::vector<ConfigProblem> CheckConfig(const IniFile& ini, char decimalSeparator);

}  // namespace tekvino
