// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/KeywordLists.h"

namespace tekvino {

// The news the benchmarks classify: Polish titles as feeds write them, and keyword lists of
// the kind people keep, in Windows-1250.

// A full list: keys 0 to 200.
inline constexpr std::size_t kPatternsPerList = 201;

// Every eighth title is an event the lists catch; the rest are politics and economy.
std::string Title(int item);
// Each list (0 to 3 the keywords of levels 1 to 4, 4 the exclusions): its stems, then the
// stems narrowed to a city, up to count patterns.
std::vector<std::string> KeywordPatterns(std::size_t list, std::size_t count);
// The five lists, perList patterns each.
KeywordLists Patterns(std::size_t perList);

}  // namespace tekvino
