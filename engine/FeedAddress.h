// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tekvino {

// Shorter entries cannot be a usable feed address: they are neither read nor written.
inline constexpr std::size_t kShortestFeedEntry = 11;
// [adres] holds at most this many entries, under the keys "0" to "254".
inline constexpr std::size_t kMostFeeds = 255;

// Whether the text begins with "http://" or "https://", in any case: an address the program
// can fetch.
bool IsHttpAddress(std::string_view text);

// Whether two addresses name one feed: the scheme and host compare without regard to ASCII
// case, the rest exactly, and a trailing slash counts for nothing. Every way a feed enters the
// list asks this, so that no feed is fetched twice.
bool SameFeedAddress(std::string_view a, std::string_view b);

}  // namespace tekvino
