// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include <algorithm>
#include <optional>

#include "engine/TextOps.h"

namespace tekvino {
namespace {

// Gives a copy of the first match, so the result does not depend on the vector staying unchanged.
std::optional<FeedEntry> Listed(const std::vector<FeedEntry>& entries, const FeedEntry& typed) {
  const auto same = std::ranges::find_if(entries, [&typed](const FeedEntry& entry) {
    return SameFeedAddress(entry.Address(), typed.Address());
  });
  if (same == entries.end()) return std::nullopt;
  return *same;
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
    // Only accepted lines are searched, so repeating a declined line gets it judged afresh rather
    // than called a duplicate.
    if (Listed(confirmed.entries, typed)) {
      decline(Reason::kAlreadyListed);
      continue;
    }
    const std::optional<FeedEntry> before = Listed(listed, typed);
    // Being listed already exempts an entry from the scheme test.
    if (!before && !IsHttpAddress(typed.Address())) {
      decline(Reason::kNotWebAddress);
      continue;
    }
    // Tested after the other reasons, so a duplicate is still reported as one when the list is
    // full. Equality is enough because each line adds at most one entry.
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

}  // namespace tekvino
