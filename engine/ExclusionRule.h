// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tekvino {

// The level of an excluded keyword title when excluded titles are to be shown anyway.
inline constexpr std::uint8_t kExcludedShownLevel = 9;

// The level a title ends with, given the level its keywords gave it (0 to 4) and the first
// exclusion in list order that matched it, if any: the exclusion pulls a keyword title down to
// 0, or to 9 when excluded titles are to be shown. Exclusions are not asked about a title no
// keyword matched.
std::uint8_t LevelAfterExclusion(std::uint8_t keywordLevel, const std::string* firstExclusion,
                                 std::string_view title, bool showExcluded);

}  // namespace tekvino
