// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Classifier.h"

#include <algorithm>
#include <iterator>

#include "engine/ExclusionRule.h"

namespace tekvino {

Classifier::Classifier(const FeedConfig& feeds)
    : exclusions_(feeds.exclusions, feeds.polishLetters) {
  alertPatterns_.reserve(feeds.alertPatterns.size());
  for (const auto& patterns : feeds.alertPatterns) {
    alertPatterns_.emplace_back(patterns, feeds.polishLetters);
  }
}

std::uint8_t Classifier::Classify(std::string_view title, bool showExcluded) {
  std::uint8_t level = 0;
  for (std::size_t index = alertPatterns_.size(); index > 0; --index) {
    if (alertPatterns_[index - 1].FirstMatch(title)) {
      level = static_cast<std::uint8_t>(index);
      break;
    }
  }
  if (level == 0) return level;
  const auto exclusion = exclusions_.FirstMatch(title);
  return LevelAfterExclusion(level, exclusion ? &exclusions_.Pattern(*exclusion) : nullptr, title,
                             showExcluded);
}

std::vector<PatternGiveUp> Classifier::GiveUps() const {
  std::vector<PatternGiveUp> giveUps;
  for (const PatternList& patterns : alertPatterns_) {
    std::ranges::move(patterns.GiveUps(), std::back_inserter(giveUps));
  }
  std::ranges::move(exclusions_.GiveUps(), std::back_inserter(giveUps));
  return giveUps;
}

}  // namespace tekvino
