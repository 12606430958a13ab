#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/PatternEntry.h"

namespace tekvino {

// A pattern that PCRE2 gave up on for some titles (it reached the match or depth limit):
// those titles counted as not matching it.
struct PatternGiveUp {
  PatternEntry pattern;
  std::string reason;    // PCRE2's words the first time: "match limit exceeded"
  std::size_t titles{};  // how many titles it gave up on

  bool operator==(const PatternGiveUp&) const = default;
};

// One line for the user naming every such pattern, where it is and why.
std::string DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps);

}  // namespace tekvino
