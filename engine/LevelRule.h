// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompiledPattern.h"
#include "engine/KeywordLists.h"
#include "engine/PatternEntry.h"

namespace tekvino {

// A pattern by its list (0 to 3 the keywords of levels 1 to 4, 4 the exclusions) and its row.
struct PatternPlace {
  std::size_t list = 0;
  std::size_t row = 0;

  bool operator==(const PatternPlace&) const = default;
};

// What a title's level comes to, and which pattern decided it.
struct LevelDecision {
  std::uint8_t level = 0;  // 0 to 4, or 9 for an excluded keyword title shown anyway
  // The keyword that gave the level or, when an exclusion pulled it down, that exclusion.
  std::optional<PatternPlace> deciding;

  bool operator==(const LevelDecision&) const = default;
};

// The one rule by which the keyword lists give a title its level. The update cycle,
// tekvino-cli classify and the keyword editor's preview all ask it; each answers in its own
// way whether a pattern matches the title (the cycle compiles and matches a pattern when the
// rule first reaches it, the preview looks up what it kept), and the rule alone decides:
//
// - The keyword lists are tried from level 4 down; the first list with a matching pattern
//   gives the title its level, and its first matching pattern, in the order below, decides.
// - Each list is tried in Polish alphabetical order of its patterns, rows of equal text in
//   row order, whatever order the rows stand in.
// - Only a title some keyword matched meets the exclusions, tried in the same order. The first
//   that matches pulls it down: to 0, or to 9 when excluded titles are to be shown ("Pokaż
//   alerty pominięte przez wykluczenie"); LevelAfterExclusion says when the lone quote lets a
//   title keep its level.
// - A pattern that gives up on a title (PCRE2's match or depth limit) does not match that
//   title, and nothing else: it is asked again about the next title.
//
// Patterns are asked in that order and no further than the decision needs, so a pattern the
// rule does not reach for a title is not asked about it.
class LevelRule {
 public:
  explicit LevelRule(KeywordLists keywords);

  const KeywordLists& Keywords() const { return keywords_; }
  const PatternEntry& Pattern(PatternPlace place) const {
    return keywords_.lists[place.list][place.row];
  }

  // Edits of the lists, each list tried in its new order from then on. An insertion or a
  // removal names the list's patterns as they are saved (NameAsSaved).
  void SetPattern(PatternPlace place, std::string text);
  void InsertPattern(PatternPlace place, std::string text);
  void RemovePattern(PatternPlace place);
  void SetPolishLetters(bool on) { keywords_.polishLetters = on; }

  // answers says what the patterns found in the title:
  //   PatternMatch::Kind Answer(PatternPlace place): what the pattern at place found;
  //   bool AnyFound(std::size_t list): false only when no pattern of the list found the title,
  //   so that the rule need not ask them one by one (true when that is not known beforehand).
  template <typename Answers>
  LevelDecision Decide(std::string_view title, bool showExcluded, Answers& answers) const {
    for (std::size_t list = kExclusionList; list > 0; --list) {
      if (const std::optional<std::size_t> keyword = FirstMatch(list - 1, answers)) {
        return AfterExclusions({list - 1, *keyword}, FirstMatch(kExclusionList, answers), title,
                               showExcluded);
      }
    }
    return {};
  }

  // Whether an exclusion would pull the title down to 0 had a keyword matched it.
  template <typename Answers>
  bool ExcludedAnyway(std::string_view title, Answers& answers) const {
    const std::optional<std::size_t> exclusion = FirstMatch(kExclusionList, answers);
    return exclusion && AfterExclusions({0, 0}, exclusion, title, false).level == 0;
  }

 private:
  template <typename Answers>
  std::optional<std::size_t> FirstMatch(std::size_t list, Answers& answers) const {
    if (!answers.AnyFound(list)) return std::nullopt;
    for (const std::size_t row : tryOrder_[list]) {
      // One that gave up on the title counts as not matching it.
      if (answers.Answer(PatternPlace{list, row}) == PatternMatch::Kind::kFound) return row;
    }
    return std::nullopt;
  }

  LevelDecision AfterExclusions(PatternPlace keyword, std::optional<std::size_t> exclusion,
                                std::string_view title, bool showExcluded) const;
  void Reorder(std::size_t list);

  KeywordLists keywords_;
  std::array<std::vector<std::size_t>, kKeywordListCount> tryOrder_;  // rows, as tried
};

}  // namespace tekvino
