// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// The feed list as OPML 2.0 in UTF-8, from [adres] entries: one outline per feed, of type
// "rss", its text and title the feed's label and its xmlUrl the address; the levels not
// wanted from it in our own attribute (see kOpmlLevelsNamespace), so that reading the file
// back gives the same entries.
std::string WriteOpml(const std::vector<FeedEntry>& entries);

}  // namespace tekvino
