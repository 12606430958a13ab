// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordPreview.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/FeedEntry.h"
#include "engine/PatternError.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// A letter beyond ASCII that has another case: with PolskieLitery off it matches only as
// written.
bool HasFoldableLetter(std::string_view text) {
  // Each byte is one Windows-1250 character, so it can be tested alone. A sign without case comes
  // out the same from both conversions and does not count.
  return std::ranges::any_of(text, [](char byte) {
    if (static_cast<unsigned char>(byte) < 0x80) return false;
    const std::string single(1, byte);
    return UpperWin1250(single) != LowerWin1250(single);
  });
}

KeywordLists NamedAsSaved(KeywordLists keywords) {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    NameAsSaved(list, keywords.lists[list]);
  }
  return keywords;
}

}  // namespace

// Answers the rule's questions about one title from the results kept in states_, so a decision
// needs no new matching. What was found is taken from titleMatches_, which must therefore be
// filled before one of these is made.
class KeywordPreview::KeptAnswers {
 public:
  KeptAnswers(const KeywordPreview& preview, std::size_t title) : preview_(preview), title_(title) {
    for (const TitleMatch& match : preview.titleMatches_[title]) found_[match.place.list] = true;
  }

  PatternMatch::Kind Answer(PatternPlace place) const {
    return preview_.states_[place.list][place.row].answers[title_];
  }
  bool AnyFound(std::size_t list) const { return found_[list]; }

 private:
  const KeywordPreview& preview_;
  std::size_t title_;
  std::array<bool, kKeywordListCount> found_{};
};

// Patterns are renumbered first, then each is matched against every title, and the verdicts are
// drawn from that. MarkSaved comes last because it copies those verdicts as the levels to compare
// later edits with.
KeywordPreview::KeywordPreview(KeywordLists keywords, std::vector<PreviewTitle> titles,
                               bool showExcluded)
    : rule_(NamedAsSaved(std::move(keywords))),
      titles_(std::move(titles)),
      showExcluded_(showExcluded) {
  PrepareAll();
  Gather();
  MarkSaved();
}

// The rule changes first, because Prepared reads the pattern back from it. Only this row is
// compiled and matched again; Gather then combines it with the answers kept for the others.
void KeywordPreview::SetPattern(PatternPlace place, std::string text) {
  rule_.SetPattern(place, std::move(text));
  states_[place.list][place.row] = Prepared(place);
  Gather();
}

void KeywordPreview::InsertPattern(PatternPlace place, std::string text) {
  rule_.InsertPattern(place, std::move(text));
  std::vector<PatternState>& states = states_[place.list];
  // Rows of states_ must stay in step with the rule's rows, as both are addressed by the same
  // place. A row equal to the size appends.
  states.insert(states.begin() + static_cast<std::ptrdiff_t>(place.row), Prepared(place));
  Gather();
}

void KeywordPreview::RemovePattern(PatternPlace place) {
  rule_.RemovePattern(place);
  std::vector<PatternState>& states = states_[place.list];
  // The other patterns keep their answers, so nothing is matched again; only the verdicts are
  // drawn anew.
  states.erase(states.begin() + static_cast<std::ptrdiff_t>(place.row));
  Gather();
}

void KeywordPreview::SetPolishLetters(bool on) {
  rule_.SetPolishLetters(on);
  // The option goes into the compiling of each pattern, so no kept result can be reused.
  PrepareAll();
  Gather();
}

// Takes the present levels as the new baseline; LevelChanged is false for every title until a
// later edit moves one.
void KeywordPreview::MarkSaved() {
  savedLevels_.clear();
  for (const TitleVerdict& verdict : verdicts_) savedLevels_.push_back(verdict.level);
}

const std::string& KeywordPreview::Pattern(PatternPlace place) const {
  return rule_.Pattern(place).text;
}

bool KeywordPreview::LevelChanged(std::size_t title) const {
  return savedLevels_[title] != verdicts_[title].level;
}

const PatternReport& KeywordPreview::Report(PatternPlace place) const {
  return states_[place.list][place.row].report;
}

bool KeywordPreview::Savable() const { return !FirstError(); }

std::optional<PatternPlace> KeywordPreview::FirstError() const {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      if (states_[list][row].report.error) return PatternPlace{list, row};
    }
  }
  return std::nullopt;
}

// Judges a title that need not be among titles_, so the patterns are matched here and nothing is
// stored. The local struct offers the same two calls as KeptAnswers, which lets one rule decide in
// both cases.
TitleVerdict KeywordPreview::Judge(std::string_view title, const FeedEntry& feed) {
  // Every pattern is matched, for the patterns the verdict names besides the deciding one.
  struct Matched {
    std::array<std::vector<PatternMatch::Kind>, kKeywordListCount> kinds;
    std::array<bool, kKeywordListCount> found{};

    PatternMatch::Kind Answer(PatternPlace place) const { return kinds[place.list][place.row]; }
    bool AnyFound(std::size_t list) const { return found[list]; }
  } answers;
  std::vector<TitleMatch> matches;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    // A pattern that did not compile is skipped below and keeps this answer, so it counts as not
    // matching.
    answers.kinds[list].assign(states_[list].size(), PatternMatch::Kind::kNone);
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      std::optional<CompiledPattern>& compiled = states_[list][row].compiled;
      if (!compiled) continue;
      const PatternMatch match = compiled->Match(title);
      answers.kinds[list][row] = match.kind;
      // A match that gave up is still recorded in kinds for the rule, but it is not a find and
      // names no place in the title.
      if (match.kind != PatternMatch::Kind::kFound) continue;
      answers.found[list] = true;
      matches.push_back({{list, row},
                         static_cast<std::uint32_t>(match.start),
                         static_cast<std::uint32_t>(match.end)});
    }
  }
  return VerdictOf(rule_.Decide(title, showExcluded_, answers), matches, feed);
}

// Compiles one pattern and meets it with every title. It fills only the parts of the report that
// depend on this pattern alone; Report adds those that need the other patterns or the verdicts.
KeywordPreview::PatternState KeywordPreview::Prepared(PatternPlace place) const {
  PatternState state;
  // Sized before compiling, since KeptAnswers indexes answers by title even for a pattern that
  // fails and returns early.
  state.answers.assign(titles_.size(), PatternMatch::Kind::kNone);
  const PatternEntry& pattern = rule_.Pattern(place);
  const bool polishLetters = rule_.Keywords().polishLetters;
  state.report.polishLetter = !polishLetters && HasFoldableLetter(pattern.text);
  try {
    state.compiled.emplace(pattern, polishLetters);
  } catch (const PatternError& error) {
    state.report.error = error.Message();
    state.report.errorOffset = error.Offset();
    state.report.errorCode = error.Code();
    return state;
  }
  // Every title is met here, so machine code pays off at once.
  state.compiled->SpeedUp();
  for (std::size_t title = 0; title < titles_.size(); ++title) {
    const PatternMatch match = state.compiled->Match(titles_[title].title);
    state.answers[title] = match.kind;
    if (match.kind == PatternMatch::Kind::kGaveUp) state.report.runaway = true;
    if (match.kind != PatternMatch::Kind::kFound) continue;
    state.hits.push_back({static_cast<std::uint32_t>(title),
                          static_cast<std::uint32_t>(match.start),
                          static_cast<std::uint32_t>(match.end)});
  }
  return state;
}

void KeywordPreview::PrepareAll() {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    const std::size_t rows = rule_.Keywords().lists[list].size();
    states_[list].clear();
    for (std::size_t row = 0; row < rows; ++row) states_[list].push_back(Prepared({list, row}));
  }
}

TitleVerdict KeywordPreview::VerdictOf(const LevelDecision& decision,
                                       const std::vector<TitleMatch>& matches,
                                       const FeedEntry& feed) const {
  TitleVerdict verdict;
  verdict.level = decision.level;
  for (const TitleMatch& match : matches) {
    // At most one match is the deciding one. If the rule names no place found here, every match
    // goes to others, in list and row order.
    if (match.place == decision.deciding) {
      verdict.deciding = match.place;
      verdict.matchStart = match.start;
      verdict.matchEnd = match.end;
    } else {
      verdict.others.push_back(match.place);
    }
  }
  verdict.unwanted = feed.Unwanted(verdict.level);
  return verdict;
}

void KeywordPreview::Gather() {
  titleMatches_.resize(titles_.size());
  // Clearing each inner vector rather than the outer one keeps its storage for the next edit.
  for (std::vector<TitleMatch>& matches : titleMatches_) matches.clear();
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      // Hits are kept by pattern; this turns them round to stand by title. It must be done before
      // the verdicts, which read titleMatches_.
      for (const Hit& hit : states_[list][row].hits) {
        titleMatches_[hit.title].push_back({{list, row}, hit.start, hit.end});
      }
    }
  }
  verdicts_.clear();
  for (std::size_t title = 0; title < titles_.size(); ++title) {
    KeptAnswers answers(*this, title);
    verdicts_.push_back(VerdictOf(rule_.Decide(titles_[title].title, showExcluded_, answers),
                                  titleMatches_[title], titles_[title].feed));
  }
  Report();
}

void KeywordPreview::Report() {
  std::vector<bool> excludedAnyway(titles_.size());
  for (std::size_t title = 0; title < titles_.size(); ++title) {
    KeptAnswers answers(*this, title);
    // Worked out once per title, as several patterns may have caught the same one.
    excludedAnyway[title] = rule_.ExcludedAnyway(titles_[title].title, answers);
  }
  std::unordered_map<std::string, std::size_t> texts;
  for (const std::vector<PatternEntry>& patterns : rule_.Keywords().lists) {
    // Counted across all five lists, so a text in both a level and the exclusions is a repeat.
    for (const PatternEntry& pattern : patterns) ++texts[pattern.text];
  }
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      PatternState& state = states_[list][row];
      PatternReport& report = state.report;
      const bool usable = !report.error;
      report.catches = state.hits.size();
      // A broken pattern has no hits either, but its error already explains that; with no titles,
      // catching none says nothing.
      report.catchesNothing = usable && !titles_.empty() && state.hits.empty();
      // True above a third of the titles: of 9, three give 9 > 9 and pass, four give 12 > 9 and
      // are reported.
      report.catchesTooMany = state.hits.size() * 3 > titles_.size();
      report.repeats = usable && texts[Pattern({list, row})] > 1;
      // The test for hits is needed because all_of is true for an empty range.
      report.allExcluded = list != kExclusionList && !state.hits.empty() &&
                           std::ranges::all_of(state.hits, [&excludedAnyway](const Hit& hit) {
                             return excludedAnyway[hit.title];
                           });
    }
  }
}

}  // namespace tekvino
