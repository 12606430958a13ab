// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedListAddition.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/TextOps.h"

namespace tekvino {
namespace {

// The entry of the list that names the same feed as address, or none.
const FeedEntry* Listed(const std::vector<FeedEntry>& entries, std::string_view address) {
  const auto same = std::ranges::find_if(entries, [address](const FeedEntry& entry) {
    return SameFeedAddress(entry.Address(), address);
  });
  // The pointer leads into the caller's vector and holds only until that vector grows or loses an
  // element.
  return same == entries.end() ? nullptr : &*same;
}

}  // namespace

ConfirmedList ConfirmLines(const std::vector<FeedEntry>& listed,
                           const std::vector<std::string>& lines) {
  using Reason = DeclinedLine::Reason;
  ConfirmedList confirmed;
  for (const std::string& line : lines) {
    const std::string trimmed(Trim(line));
    if (trimmed.empty()) continue;
    const auto decline = [&confirmed, &trimmed](Reason reason) {
      confirmed.declined.push_back({trimmed, reason, {}});
    };
    if (trimmed.size() < kShortestFeedEntry) {
      decline(Reason::kTooShort);
      continue;
    }
    const FeedEntry typed(trimmed);
    // Compared with what this confirmation has accepted so far, not with the old list; finding a
    // line in the old list is no reason to decline it.
    if (Listed(confirmed.entries, typed.Address()) != nullptr) {
      decline(Reason::kAlreadyListed);
      continue;
    }
    // This stays valid while confirmed.entries grows, because it points into listed, which is not
    // modified here.
    const FeedEntry* before = Listed(listed, typed.Address());
    if (!before && !IsHttpAddress(typed.Address())) {
      decline(Reason::kNotWebAddress);
      continue;
    }
    // At the limit even a feed that was listed before is declined, so the order of the lines
    // decides which ones stay.
    if (confirmed.entries.size() == kMostFeeds) {
      decline(Reason::kListFull);
      continue;
    }
    if (!before) {
      confirmed.entries.push_back(typed);
      confirmed.added.push_back(typed);
    } else if (typed.HasUnwantedLevels()) {
      confirmed.entries.push_back(typed);
    } else {
      confirmed.entries.push_back(*before);
    }
  }
  return confirmed;
}

FeedListAddition AddFeedEntries(std::vector<FeedEntry> entries,
                                const std::vector<FeedEntry>& incoming) {
  FeedListAddition addition;
  addition.entries = std::move(entries);
  for (const FeedEntry& entry : incoming) {
    const std::string& address = entry.Address();
    // The search covers entries added earlier in this loop, so a feed that comes twice in incoming
    // is added once and then skipped. It precedes the limit test, so a full list still reports
    // known feeds as skipped.
    if (Listed(addition.entries, address) != nullptr) {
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

ListAfterDiscovery ApplyDiscoveredPages(std::vector<FeedEntry> entries,
                                        const std::vector<DiscoveredPage>& pages) {
  ListAfterDiscovery after;
  after.entries = std::move(entries);
  std::vector<FeedEntry>& list = after.entries;
  for (const DiscoveredPage& page : pages) {
    if (!page.isWebPage) continue;
    if (page.feeds.empty()) {
      after.pagesWithoutFeeds.push_back(page.address);
      continue;
    }
    const std::string& feed = page.feeds.front();
    // The index moves on only past an entry that stays; after an erase the next entry has slid
    // into the same place.
    for (std::size_t at = 0; at < list.size();) {
      // An exact comparison, as the page carries its address just as the list holds it. If no
      // entry has it any more, nothing changes.
      if (list[at].Address() != page.address) {
        ++at;
        continue;
      }
      after.changed = true;
      const FeedEntry& pageEntry = list[at];
      const auto listed = std::ranges::find_if(list, [&feed, &pageEntry](const FeedEntry& other) {
        return &other != &pageEntry && SameFeedAddress(other.Address(), feed);
      });
      if (listed != list.end()) {
        // Recorded before the erase, which shifts elements and would leave listed and pageEntry
        // unusable.
        after.declined.push_back(
            {page.line, DeclinedLine::Reason::kFeedOfPageListed, listed->Address()});
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        // Later pages see this replacement: when two pages advertise one feed, the first becomes
        // the feed and the second is declined.
        list[at] = list[at].WithAddress(feed);
        ++at;
      }
    }
  }
  return after;
}

}  // namespace tekvino
