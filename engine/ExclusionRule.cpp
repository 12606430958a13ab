// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExclusionRule.h"

namespace tekvino {
namespace {

// Quote, word and quote at the end of a title shorter than this are a name, not a quotation.
constexpr std::size_t kShortestQuotation = 10;

// The lone double quote as an exclusion is meant for quotations; a title that merely ends in
// a short quoted name keeps its level, and no later exclusion is tried for it.
bool KeepsLevelDespiteQuote(std::string_view exclusion, std::string_view title) {
  if (exclusion != "\"") return false;
  if (title.front() == '"' || title.back() != '"') return false;
  return title.size() - title.find('"') < kShortestQuotation;
}

}  // namespace

std::uint8_t LevelAfterExclusion(std::uint8_t keywordLevel, const std::string* firstExclusion,
                                 std::string_view title, bool showExcluded) {
  if (keywordLevel == 0 || !firstExclusion) return keywordLevel;
  if (KeepsLevelDespiteQuote(*firstExclusion, title)) return keywordLevel;
  return showExcluded ? kExcludedShownLevel : 0;
}

}  // namespace tekvino
