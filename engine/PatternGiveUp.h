// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/PatternEntry.h"

namespace tekvino {

// A pattern that PCRE2 gave up on for a title (it reached the match or depth limit): it
// counted as matching no title from then on, for the rest of the cycle.
struct PatternGiveUp {
  PatternEntry pattern;
  std::string reason;  // PCRE2's words: "match limit exceeded"

  bool operator==(const PatternGiveUp&) const = default;
};

// A message for the user, in Windows-1250: a first line, then one line for each of the first
// ten such patterns, where it is and why, then how many more there are, so a message box of
// it stays within the screen.
std::string DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps);

}  // namespace tekvino
