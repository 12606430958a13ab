// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"
#include "platform/UrlOpener.h"

namespace tekvino {

// Opens the address of every feed entry, the last entry's first; the opener lets web addresses
// through only. answered runs later for each page, with its address and what became of it.
void OpenFeedPages(const std::vector<FeedEntry>& entries, UrlOpener& opener,
                   const std::function<void(const std::string&, UrlOpener::Outcome)>& answered);

}  // namespace tekvino
