// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// What adding feeds to the list did.
struct FeedListAddition {
  std::vector<FeedEntry> entries;      // the list as it now stands
  std::vector<FeedEntry> added;        // the entries added, in their order
  std::vector<std::string> skipped;    // addresses already in the list
  std::vector<std::string> overLimit;  // addresses left out: the list holds no more feeds
};

// Each incoming entry joins the end of the list unless its address is the same as one already
// there (see SameFeedAddress), or the list already holds as many feeds as the program polls.
FeedListAddition AddFeedEntries(std::vector<FeedEntry> entries,
                                const std::vector<FeedEntry>& incoming);

}  // namespace tekvino
