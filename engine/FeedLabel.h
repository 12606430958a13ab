// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tekvino {

// The short name shown before each alert's title: the host's second-level name followed by
// ": " ("http://www.news.example.pl/rss" gives "example: "). A host without a dot is taken
// whole, its port included.
std::string FeedLabel(std::string_view url);

}  // namespace tekvino
