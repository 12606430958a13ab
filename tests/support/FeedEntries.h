// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// [adres] values read as the loader reads them, in order.
std::vector<FeedEntry> FeedEntries(const std::vector<std::string>& texts);
// The entries as config.ini holds them.
std::vector<std::string> EntryTexts(const std::vector<FeedEntry>& entries);

// What a failed expectation shows: the entry as written.
void PrintTo(const FeedEntry& entry, std::ostream* out);

}  // namespace tekvino
