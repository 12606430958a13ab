// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelRule.h"

#include <numeric>
#include <utility>

#include "engine/ExclusionRule.h"
#include "engine/PolishCollation.h"

namespace tekvino {
// FirstMatch walks tryOrder_ alone, so each list needs its order before the first Decide; a list
// without one would match nothing.
LevelRule::LevelRule(KeywordLists keywords) : keywords_(std::move(keywords)) {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) Reorder(list);
}

// The row number stays the same, but the new text may sort elsewhere, so the list's order is
// rebuilt.
void LevelRule::SetPattern(PatternPlace place, std::string text) {
  keywords_.lists[place.list][place.row].text = std::move(text);
  Reorder(place.list);
}

// A row equal to the list's size appends. Later rows move up by one, which makes the old order's
// row numbers wrong until Reorder runs.
void LevelRule::InsertPattern(PatternPlace place, std::string text) {
  std::vector<PatternEntry>& patterns = keywords_.lists[place.list];
  patterns.insert(patterns.begin() + static_cast<std::ptrdiff_t>(place.row), {std::move(text)});
  NameAsSaved(place.list, patterns);
  Reorder(place.list);
}

void LevelRule::RemovePattern(PatternPlace place) {
  std::vector<PatternEntry>& patterns = keywords_.lists[place.list];
  patterns.erase(patterns.begin() + static_cast<std::ptrdiff_t>(place.row));
  NameAsSaved(place.list, patterns);
  Reorder(place.list);
}

LevelDecision LevelRule::AfterExclusions(PatternPlace keyword, std::optional<std::size_t> exclusion,
                                         std::string_view title, bool showExcluded) const {
  // Lists count from 0 and levels from 1: list 3 gives level 4.
  const auto keywordLevel = static_cast<std::uint8_t>(keyword.list + 1);
  const std::uint8_t level = LevelAfterExclusion(
      keywordLevel, exclusion ? &keywords_.lists[kExclusionList][*exclusion].text : nullptr, title,
      showExcluded);
  // With no exclusion, LevelAfterExclusion has to return the keyword's level, because the next
  // line reads *exclusion unchecked.
  if (level == keywordLevel) return {level, keyword};
  return {level, PatternPlace{kExclusionList, *exclusion}};
}

void LevelRule::Reorder(std::size_t list) {
  const std::vector<PatternEntry>& patterns = keywords_.lists[list];
  std::vector<std::size_t>& order = tryOrder_[list];
  order.resize(patterns.size());
  // Sorting moves row numbers, not patterns: texts "b", "a" give the order 1, 0.
  std::iota(order.begin(), order.end(), std::size_t{0});
  SortPolish(order,
             [&patterns](std::size_t row) -> std::string_view { return patterns[row].text; });
}

}  // namespace tekvino
