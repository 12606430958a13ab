// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/FeedAddress.h"
#include "engine/FeedEntry.h"

namespace tekvino {

// The feed editor's rules apart from its widgets.

inline constexpr std::size_t kEditorLevelCount = 5;  // levels 0 to 4

// The entries that a confirmation of the memo's lines writes: each line trimmed of blanks,
// those long enough to be read back, at most kMostFeeds of them.
std::vector<FeedEntry> ConfirmableLines(const std::vector<std::string>& lines);

}  // namespace tekvino
