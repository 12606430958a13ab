// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/IniFile.h"
#include "engine/PatternEntry.h"
#include "engine/Settings.h"

namespace tekvino {

// The five pattern lists: the keywords of levels 1 to 4, then the exclusions.
inline constexpr std::size_t kKeywordListCount = 5;
inline constexpr std::size_t kExclusionList = 4;
inline constexpr std::array<std::string_view, kKeywordListCount> kKeywordSections = {
    "alert1", "alert2", "alert3", "alert4", "wyjatki"};
// Keys "0" to "200" are read, so a list holds at most this many patterns.
inline constexpr std::size_t kMostPatterns = 201;

// The pattern sections as the user wrote them, each in key order, every key present taken
// (an empty value too), with the option that decides how they match.
struct KeywordLists {
  std::array<std::vector<PatternEntry>, kKeywordListCount> lists;
  bool polishLetters = false;  // PolskieLitery in [config]

  bool operator==(const KeywordLists&) const = default;
};

KeywordLists ReadKeywordLists(const IniFile& ini);
// Each section holds exactly its list, under the keys "0" upward in list order, where the
// section stood; PolskieLitery is written to [config]. Everything else stays as it was.
void WriteKeywordLists(IniFile& ini, const KeywordLists& keywords);
// The lists as the classifier tries them: each sorted in Polish alphabetical order.
void UseKeywordLists(FeedConfig& feeds, const KeywordLists& keywords);

}  // namespace tekvino
