// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedListAddition.h"

#include <algorithm>
#include <utility>

#include "engine/FeedAddress.h"

namespace tekvino {

FeedListAddition AddFeedEntries(std::vector<FeedEntry> entries,
                                const std::vector<FeedEntry>& incoming) {
  FeedListAddition addition;
  addition.entries = std::move(entries);
  for (const FeedEntry& entry : incoming) {
    const std::string& address = entry.Address();
    const bool known = std::ranges::any_of(addition.entries, [&address](const FeedEntry& kept) {
      return SameFeedAddress(kept.Address(), address);
    });
    if (known) {
      addition.skipped.push_back(address);
    } else if (addition.entries.size() >= kMostFeeds) {
      addition.overLimit.push_back(address);
    } else {
      addition.entries.push_back(entry);
      addition.added.push_back(entry);
    }
  }
  return addition;
}

}  // namespace tekvino
