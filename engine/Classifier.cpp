// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Classifier.h"

#include <algorithm>
#include <iterator>

namespace tekvino {

// Builds one PatternList per keyword list, in the order of the lists, and lets the LevelRule put
// its questions to them. Classify hands the rule a small adapter that turns a place, a list and a
// row, into a match on the title, so patterns_ must keep the lists' indices. GiveUps then collects
// the reports list by list.
Classifier::Classifier(const KeywordLists& keywords) : rule_(keywords) {
  patterns_.reserve(kKeywordListCount);
  for (const std::vector<PatternEntry>& patterns : keywords.lists) {
    patterns_.emplace_back(patterns, keywords.polishLetters);
  }
}

std::uint8_t Classifier::Classify(std::string_view title, bool showExcluded) {
  // Each pattern is matched only when the rule reaches it.
  struct Matching {
    std::vector<PatternList>& patterns;
    std::string_view title;

    PatternMatch::Kind Answer(PatternPlace place) {
      return patterns[place.list].Answer(place.row, title);
    }
    bool AnyFound(std::size_t) const { return true; }
  } matching{patterns_, title};
  return rule_.Decide(title, showExcluded, matching).level;
}

std::vector<PatternGiveUp> Classifier::GiveUps() const {
  std::vector<PatternGiveUp> giveUps;
  for (const PatternList& patterns : patterns_) {
    std::ranges::move(patterns.GiveUps(), std::back_inserter(giveUps));
  }
  return giveUps;
}

}  // namespace tekvino
