// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeywordLists.h"
#include "engine/PatternEntry.h"
#include "engine/PatternGiveUp.h"

namespace tekvino {

// Patterns as a config.ini section would hold them under keys 0, 1, 2, ... in list order.
std::vector<PatternEntry> PatternsIn(std::string_view section,
                                     const std::vector<std::string>& texts);
// The five lists as config.ini would hold them: [alert1] to [alert4], then [wyjatki].
KeywordLists KeywordListsOf(const std::array<std::vector<std::string>, kKeywordListCount>& texts);

// The texts of the patterns, in their order.
std::vector<std::string> TextsOf(const std::vector<PatternEntry>& patterns);

// What a failed expectation shows.
void PrintTo(const PatternEntry& pattern, std::ostream* out);
void PrintTo(const PatternGiveUp& giveUp, std::ostream* out);

}  // namespace tekvino
