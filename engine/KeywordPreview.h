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
#include "engine/LevelRule.h"
#include "engine/PreviewTitle.h"

namespace tekvino {

// What the lists as edited do to one title.
struct TitleVerdict {
  std::uint8_t level = 0;  // as LevelRule gives it: 0 to 4, or 9
  // The keyword that gave the level or, when an exclusion pulled it down, that exclusion;
  // with the bytes it matched.
  std::optional<PatternPlace> deciding;
  std::size_t matchStart = 0;
  std::size_t matchEnd = 0;
  std::vector<PatternPlace> others;  // every other pattern that matches, list by list
  bool unwanted = false;             // the feed's level digits turn this level away

  bool operator==(const TitleVerdict&) const = default;
};

// What the preview says about one pattern row.
struct PatternReport {
  std::optional<std::string> error;  // PCRE2's message, for an empty or invalid pattern
  std::optional<std::size_t> errorOffset;
  int errorCode = 0;            // PCRE2's, as PatternError::Code()
  std::size_t catches = 0;      // preview titles it matches
  bool runaway = false;         // it gave up on some title, which it then does not match
  bool catchesNothing = false;  // of the preview titles, there being some
  bool catchesTooMany = false;  // more than a third of them
  bool repeats = false;         // another row of any list holds the same text
  bool allExcluded = false;     // a keyword whose every title an exclusion takes away anyway
  bool polishLetter = false;    // holds a letter that only matches as written (PolskieLitery off)

  bool operator==(const PatternReport&) const = default;
};

// The keyword editor's live preview: the lists as edited, applied to the titles of the last
// cycle. Patterns are compiled by the engine's own CompiledPattern, and each title's level is
// decided by the cycle's own LevelRule (the order in which patterns are tried, the levels,
// the exclusions and patterns that give up included), so the preview gives every title the
// level the cycle would give it.
//
// An edit recompiles and rematches only the edited pattern: every pattern keeps its answer for
// every title, and the rule decides each title again from those answers.
class KeywordPreview {
 public:
  KeywordPreview(KeywordLists keywords, std::vector<PreviewTitle> titles, bool showExcluded);

  void SetPattern(PatternPlace place, std::string text);
  void InsertPattern(PatternPlace place, std::string text);
  void RemovePattern(PatternPlace place);
  // Recompiles every pattern.
  void SetPolishLetters(bool on);
  // The levels the titles have now count as those of the saved lists.
  void MarkSaved();

  const KeywordLists& Keywords() const { return rule_.Keywords(); }
  const std::string& Pattern(PatternPlace place) const;
  const std::vector<PreviewTitle>& Titles() const { return titles_; }
  const TitleVerdict& Verdict(std::size_t title) const { return verdicts_[title]; }
  // Whether the edit changed the title's level, against the lists last saved.
  bool LevelChanged(std::size_t title) const;
  const PatternReport& Report(PatternPlace place) const;
  // No pattern is empty or invalid, so nothing would end a cycle.
  bool Savable() const;
  // The first pattern that keeps the lists from being saved.
  std::optional<PatternPlace> FirstError() const;

  // A title outside the preview's own (typed, or pinned) judged by the lists as edited.
  TitleVerdict Judge(std::string_view title, const FeedEntry& feed = {});

 private:
  struct Hit {
    std::uint32_t title;
    std::uint32_t start;
    std::uint32_t end;
  };
  struct PatternState {
    std::optional<CompiledPattern> compiled;
    std::vector<PatternMatch::Kind> answers;  // by title; none when it does not compile
    std::vector<Hit> hits;                    // the titles it matches, with the bytes
    PatternReport report;
  };
  struct TitleMatch {
    PatternPlace place;
    std::uint32_t start;
    std::uint32_t end;
  };
  // What the patterns found in one title of the preview, as the rule asks it.
  class KeptAnswers;

  PatternState Prepared(PatternPlace place) const;
  void PrepareAll();
  void Gather();
  TitleVerdict VerdictOf(const LevelDecision& decision, const std::vector<TitleMatch>& matches,
                         const FeedEntry& feed) const;
  void Report();

  LevelRule rule_;
  std::vector<PreviewTitle> titles_;
  bool showExcluded_;
  std::array<std::vector<PatternState>, kKeywordListCount> states_;
  std::vector<TitleVerdict> verdicts_;
  std::vector<std::uint8_t> savedLevels_;
  std::vector<std::vector<TitleMatch>> titleMatches_;  // by title, what was found
};

}  // namespace tekvino
