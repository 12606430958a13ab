// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordPreview.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "engine/ExclusionRule.h"
#include "engine/FeedEntry.h"
#include "engine/PatternError.h"
#include "engine/PolishCollation.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// A letter beyond ASCII that has another case: with PolskieLitery off it matches only as
// written.
bool HasFoldableLetter(std::string_view text) {
  return std::ranges::any_of(text, [](char byte) {
    if (static_cast<unsigned char>(byte) < 0x80) return false;
    const std::string single(1, byte);
    return UpperWin1250(single) != LowerWin1250(single);
  });
}

void Renumber(std::vector<PatternEntry>& patterns) {
  for (std::size_t row = 0; row < patterns.size(); ++row) patterns[row].key = std::to_string(row);
}

}  // namespace

KeywordPreview::KeywordPreview(KeywordLists keywords, std::vector<PreviewTitle> titles,
                               bool showExcluded)
    : keywords_(std::move(keywords)), titles_(std::move(titles)), showExcluded_(showExcluded) {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    std::vector<PatternEntry>& patterns = keywords_.lists[list];
    for (PatternEntry& pattern : patterns) pattern.section = kKeywordSections[list];
    Renumber(patterns);
    for (std::size_t row = 0; row < patterns.size(); ++row) {
      states_[list].push_back(Prepared({list, row}));
    }
  }
  Gather();
  MarkSaved();
}

void KeywordPreview::SetPattern(PatternPlace place, std::string text) {
  keywords_.lists[place.list][place.row].text = std::move(text);
  states_[place.list][place.row] = Prepared(place);
  Gather();
}

void KeywordPreview::InsertPattern(PatternPlace place, std::string text) {
  std::vector<PatternEntry>& patterns = keywords_.lists[place.list];
  const auto at = static_cast<std::ptrdiff_t>(place.row);
  patterns.insert(patterns.begin() + at,
                  {std::move(text), std::string(kKeywordSections[place.list]), {}});
  Renumber(patterns);
  states_[place.list].insert(states_[place.list].begin() + at, Prepared(place));
  Gather();
}

void KeywordPreview::RemovePattern(PatternPlace place) {
  std::vector<PatternEntry>& patterns = keywords_.lists[place.list];
  const auto at = static_cast<std::ptrdiff_t>(place.row);
  patterns.erase(patterns.begin() + at);
  Renumber(patterns);
  states_[place.list].erase(states_[place.list].begin() + at);
  Gather();
}

void KeywordPreview::SetPolishLetters(bool on) {
  keywords_.polishLetters = on;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      states_[list][row] = Prepared({list, row});
    }
  }
  Gather();
}

void KeywordPreview::MarkSaved() {
  savedLevels_.clear();
  for (const TitleVerdict& verdict : verdicts_) savedLevels_.push_back(verdict.level);
}

const std::string& KeywordPreview::Pattern(PatternPlace place) const {
  return keywords_.lists[place.list][place.row].text;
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

TitleVerdict KeywordPreview::Judge(std::string_view title, const FeedEntry& feed) {
  std::vector<TitleMatch> matches;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      std::optional<CompiledPattern>& compiled = states_[list][row].compiled;
      if (!compiled) continue;
      const PatternMatch match = compiled->Match(title);
      if (match.kind != PatternMatch::Kind::kFound) continue;
      matches.push_back({{list, row},
                         static_cast<std::uint32_t>(match.start),
                         static_cast<std::uint32_t>(match.end)});
    }
  }
  return VerdictOf(matches, title, feed);
}

KeywordPreview::PatternState KeywordPreview::Prepared(PatternPlace place) {
  PatternState state;
  const PatternEntry& pattern = keywords_.lists[place.list][place.row];
  state.report.polishLetter = !keywords_.polishLetters && HasFoldableLetter(pattern.text);
  try {
    state.compiled.emplace(pattern, keywords_.polishLetters);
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
    if (match.kind == PatternMatch::Kind::kGaveUp) state.report.runaway = true;
    if (match.kind != PatternMatch::Kind::kFound) continue;
    state.hits.push_back({static_cast<std::uint32_t>(title),
                          static_cast<std::uint32_t>(match.start),
                          static_cast<std::uint32_t>(match.end)});
  }
  return state;
}

// The row's place in the order the classifier tries the list: the rows sorted as the loader
// sorts what it reads, rows of equal text in row order, as they are saved.
std::vector<std::size_t> KeywordPreview::RanksOf(std::size_t list) const {
  const std::vector<PatternEntry>& patterns = keywords_.lists[list];
  std::vector<std::size_t> order(patterns.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  SortPolish(order,
             [&patterns](std::size_t row) -> std::string_view { return patterns[row].text; });
  std::vector<std::size_t> ranks(order.size());
  for (std::size_t rank = 0; rank < order.size(); ++rank) ranks[order[rank]] = rank;
  return ranks;
}

TitleVerdict KeywordPreview::VerdictOf(const std::vector<TitleMatch>& matches,
                                       std::string_view title, const FeedEntry& feed) const {
  std::array<const TitleMatch*, kKeywordListCount> first{};
  for (const TitleMatch& match : matches) {
    const TitleMatch*& best = first[match.place.list];
    const std::vector<std::size_t>& ranks = ranks_[match.place.list];
    if (!best || ranks[match.place.row] < ranks[best->place.row]) best = &match;
  }
  std::uint8_t keywordLevel = 0;
  for (std::size_t list = kExclusionList; list > 0; --list) {
    if (first[list - 1]) {
      keywordLevel = static_cast<std::uint8_t>(list);
      break;
    }
  }
  const TitleMatch* exclusion = first[kExclusionList];
  TitleVerdict verdict;
  verdict.level = LevelAfterExclusion(
      keywordLevel, exclusion ? &Pattern(exclusion->place) : nullptr, title, showExcluded_);
  const TitleMatch* deciding = nullptr;
  if (keywordLevel != 0)
    deciding = verdict.level == keywordLevel ? first[keywordLevel - 1] : exclusion;
  if (deciding) {
    verdict.deciding = deciding->place;
    verdict.matchStart = deciding->start;
    verdict.matchEnd = deciding->end;
  }
  for (const TitleMatch& match : matches) {
    if (&match != deciding) verdict.others.push_back(match.place);
  }
  verdict.unwanted = feed.Unwanted(verdict.level);
  return verdict;
}

void KeywordPreview::Gather() {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) ranks_[list] = RanksOf(list);
  titleMatches_.resize(titles_.size());
  for (std::vector<TitleMatch>& matches : titleMatches_) matches.clear();
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      for (const Hit& hit : states_[list][row].hits) {
        titleMatches_[hit.title].push_back({{list, row}, hit.start, hit.end});
      }
    }
  }
  verdicts_.clear();
  for (std::size_t title = 0; title < titles_.size(); ++title) {
    verdicts_.push_back(VerdictOf(titleMatches_[title], titles_[title].title, titles_[title].feed));
  }
  Report();
}

void KeywordPreview::Report() {
  // Whether an exclusion would take the title away had a keyword matched it.
  std::vector<bool> excludedAnyway(titles_.size());
  for (std::size_t title = 0; title < titles_.size(); ++title) {
    const TitleMatch* exclusion = nullptr;
    for (const TitleMatch& match : titleMatches_[title]) {
      if (match.place.list != kExclusionList) continue;
      if (!exclusion ||
          ranks_[kExclusionList][match.place.row] < ranks_[kExclusionList][exclusion->place.row]) {
        exclusion = &match;
      }
    }
    excludedAnyway[title] = exclusion && LevelAfterExclusion(1, &Pattern(exclusion->place),
                                                             titles_[title].title, false) == 0;
  }
  std::unordered_map<std::string, std::size_t> texts;
  for (const std::vector<PatternEntry>& patterns : keywords_.lists) {
    for (const PatternEntry& pattern : patterns) ++texts[pattern.text];
  }
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < states_[list].size(); ++row) {
      PatternState& state = states_[list][row];
      PatternReport& report = state.report;
      const bool usable = !report.error;
      report.catches = state.hits.size();
      report.catchesNothing = usable && !titles_.empty() && state.hits.empty();
      report.catchesTooMany = state.hits.size() * 3 > titles_.size();
      report.repeats = usable && texts[Pattern({list, row})] > 1;
      report.allExcluded = list != kExclusionList && !state.hits.empty() &&
                           std::ranges::all_of(state.hits, [&excludedAnyway](const Hit& hit) {
                             return excludedAnyway[hit.title];
                           });
    }
  }
}

}  // namespace tekvino
