// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/IniFile.h"
#include "engine/PatternEntry.h"

namespace tekvino {

// The five pattern lists: the keywords of levels 1 to 4, then the exclusions.
inline constexpr std::size_t kKeywordListCount = 5;
inline constexpr std::size_t kExclusionList = 4;
inline constexpr std::array<std::string_view, kKeywordListCount> kKeywordSections = {
    "alert1", "alert2", "alert3", "alert4", "wyjatki"};
// Keys "0" to "200" are read, so a list holds at most this many patterns.
inline constexpr std::size_t kMostPatterns = 201;

// The pattern sections as the user wrote them, each in key order, every key present taken
// (an empty value too), with the option that decides how they match: what the keyword editor
// edits and saves and what the update cycle classifies with, in that one shape. The order in
// which a list is tried is LevelRule's business.
struct KeywordLists {
  std::array<std::vector<PatternEntry>, kKeywordListCount> lists;
  // PolskieLitery in [config]: Polish letters fold case in every pattern as A and a do. Off
  // unless asked for, so a file written before it classifies as it always did.
  bool polishLetters = false;

  bool operator==(const KeywordLists&) const = default;
};

KeywordLists ReadKeywordLists(const IniFile& ini);
// Gives each pattern of the list the section and key it is saved under: keys 0 upward in row
// order.
void NameAsSaved(std::size_t list, std::vector<PatternEntry>& patterns);
// Each section holds exactly its list, under the keys "0" upward in list order, where the
// section stood; PolskieLitery is written to [config]. Everything else stays as it was.
void WriteKeywordLists(IniFile& ini, const KeywordLists& keywords);

}  // namespace tekvino
