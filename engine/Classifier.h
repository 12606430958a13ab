// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/PatternList.h"
#include "engine/Settings.h"

namespace tekvino {

// Gives a title its alert level: the highest keyword level with a matching pattern, pulled
// back by the first matching exclusion. One classifier serves one update cycle, so every
// pattern is compiled at most once per cycle, with Polish letters folding case when
// the configuration asks for it, and the patterns that gave up on some title are
// told once at its end.
class Classifier {
 public:
  explicit Classifier(const FeedConfig& feeds);

  // 0 to 4, or 9 for an excluded keyword title when excluded titles are to be shown anyway.
  // Throws PatternError when a pattern it reaches is empty or invalid.
  std::uint8_t Classify(std::string_view title, bool showExcluded);

  // Every pattern that gave up on a title so far, keywords of level 1 to 4, then exclusions.
  std::vector<PatternGiveUp> GiveUps() const;

 private:
  std::vector<PatternList> alertPatterns_;  // levels 1 to 4
  PatternList exclusions_;
};

}  // namespace tekvino
