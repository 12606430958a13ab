// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/KeywordLists.h"
#include "engine/LevelRule.h"
#include "engine/PatternGiveUp.h"
#include "engine/PatternList.h"

namespace tekvino {

// Gives titles their alert levels by the LevelRule, compiling and matching each pattern as
// the rule reaches it. One classifier serves one update cycle, so every pattern is compiled at
// most once per cycle, with Polish letters folding case when the lists ask for it, and the
// patterns that gave up on some title are told once at its end.
class Classifier {
 public:
  explicit Classifier(const KeywordLists& keywords);

  // 0 to 4, or 9 for an excluded keyword title when excluded titles are to be shown anyway.
  // Throws PatternError when a pattern it reaches is empty or invalid.
  std::uint8_t Classify(std::string_view title, bool showExcluded);

  // Every pattern that gave up on a title so far, named once: keywords of level 1 to 4, then
  // exclusions, each list in row order.
  std::vector<PatternGiveUp> GiveUps() const;

 private:
  LevelRule rule_;
  std::vector<PatternList> patterns_;  // by list, in row order
};

}  // namespace tekvino
