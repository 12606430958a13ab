// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Classifier.h"

#include <algorithm>
#include <iterator>

namespace tekvino {

namespace {

constexpr std::uint8_t kExcludedShown = 9;
// Quote, word and quote at the end of a title shorter than this are a name, not a quotation.
constexpr std::size_t kShortestQuotation = 10;

}  // namespace

Classifier::Classifier(const FeedConfig& feeds) : exclusions_(feeds.exclusions) {
  alertPatterns_.reserve(feeds.alertPatterns.size());
  for (const auto& patterns : feeds.alertPatterns) alertPatterns_.emplace_back(patterns);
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
  if (!exclusion || KeepsLevelDespiteQuote(*exclusion, title)) return level;
  return showExcluded ? kExcludedShown : 0;
}

std::vector<PatternGiveUp> Classifier::GiveUps() const {
  std::vector<PatternGiveUp> giveUps;
  for (const PatternList& patterns : alertPatterns_) {
    std::ranges::move(patterns.GiveUps(), std::back_inserter(giveUps));
  }
  std::ranges::move(exclusions_.GiveUps(), std::back_inserter(giveUps));
  return giveUps;
}

// The lone double quote as an exclusion is meant for quotations; a title that merely ends in
// a short quoted name keeps its level, and no later exclusion is tried for it.
bool Classifier::KeepsLevelDespiteQuote(std::size_t exclusion, std::string_view title) const {
  if (exclusions_.Pattern(exclusion) != "\"") return false;
  if (title.front() == '"' || title.back() != '"') return false;
  return title.size() - title.find('"') < kShortestQuotation;
}

}  // namespace tekvino
