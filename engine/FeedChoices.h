// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/FeedAddress.h"
#include "engine/FeedEntry.h"

namespace tekvino {

// The feed editor's rules apart from its widgets.

inline constexpr std::size_t kEditorLevelCount = 5;  // levels 0 to 4

// A line of the memo that a confirmation did not take, and why.
struct DeclinedLine {
  enum class Reason {
    kAlreadyListed,     // an earlier line names the same feed
    kFeedOfPageListed,  // a web page whose feed the list already holds
    kTooShort,          // too short to be read back as an address
    kNotWebAddress,     // neither http nor https, and not on the list before
    kListFull,          // the list already holds as many feeds as the program polls
  };
  std::string line;  // as typed, without the blanks around it
  Reason reason;
  std::string feed;  // kFeedOfPageListed: the feed the page advertises
};

// What confirming the memo's lines makes of the list.
struct ConfirmedList {
  std::vector<FeedEntry> entries;  // the list in the memo's order
  std::vector<FeedEntry> added;    // those that were not on the list before
  std::vector<DeclinedLine> declined;
};

// The memo's lines against the list as it stands. A line names a listed feed when its address is
// the same (see SameFeedAddress); that feed stays as listed, with the levels chosen for it,
// unless the line carries level digits of its own in front of the address. A new feed wants every
// level but those typed in front of it. Blank lines are no lines; a listed entry that is no web
// address stays, a new one is declined.
ConfirmedList ConfirmLines(const std::vector<FeedEntry>& listed,
                           const std::vector<std::string>& lines);

}  // namespace tekvino
