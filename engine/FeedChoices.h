// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FeedAddress.h"

namespace tekvino {

// The feed editor's rules apart from its widgets: which memo lines a confirmation writes, and
// the entry each feed gets back from its ticks.

inline constexpr std::size_t kEditorLevelCount = 5;  // levels 0 to 4

// The levels as the editor's level rows stand, top to bottom.
using LevelOrder = std::array<int, kEditorLevelCount>;
inline constexpr LevelOrder kLevelsInOrder = {0, 1, 2, 3, 4};

// The memo lines that a confirmation writes: each trimmed of blanks, those long enough to be
// read back, at most kMostFeeds of them.
std::vector<std::string> ConfirmableLines(const std::vector<std::string>& lines);

// One feed of the editor and the levels wanted from it.
struct FeedChoice {
  std::string address;  // the entry from its first "http" (all of it without one)
  std::array<bool, kEditorLevelCount> wanted{};

  bool operator==(const FeedChoice&) const = default;
};

// A level is wanted unless its digit stands before the address; other characters there are
// dropped.
FeedChoice ChoiceFromEntry(std::string_view entry);

// The digit of every unwanted level in front of the address. The digits come out in the
// reverse of the order in which the level rows stand: with the rows 0 to 4, levels 1 and 3
// unwanted give "31".
std::string EntryFromChoice(const FeedChoice& choice, const LevelOrder& rows = kLevelsInOrder);

}  // namespace tekvino
