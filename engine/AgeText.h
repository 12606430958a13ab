// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace tekvino {

// Three blanks begin every age text; the age is found again by them.
inline constexpr std::string_view kAgeSeparator = "   ";

// Whole minutes between two moments, never negative: the order does not matter.
std::int64_t ElapsedMinutes(DateTime now, DateTime then);

// The Polish phrase for an age, "   (5 minut temu)", "   (wczoraj)", "   (120 dni temu)".
std::string AgeText(std::int32_t minutes);

}  // namespace tekvino
