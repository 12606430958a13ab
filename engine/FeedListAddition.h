// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/FeedAddress.h"
#include "engine/FeedEntry.h"

namespace tekvino {

// The rules of the feed list: what joins it, what is turned away and why, whether the lines
// come from the feed editor's memo, from an OPML file or from a look behind typed web pages.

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

// What a look behind one address of the list found.
struct DiscoveredPage {
  std::string address;  // as the list holds it
  std::string line;     // as the user typed it, to name it when it is declined
  bool isWebPage = false;
  std::vector<std::string> feeds;  // those the page advertises, absolute, in page order
};

// What the discovered web pages make of the list.
struct ListAfterDiscovery {
  std::vector<FeedEntry> entries;
  bool changed = false;                        // a page was replaced or dropped
  std::vector<std::string> pagesWithoutFeeds;  // kept as they are, to be marked
  std::vector<DeclinedLine> declined;
};

// A web page on the list is replaced by the first feed it advertises, keeping its level
// digits, or dropped, so that no feed is fetched twice, when the list holds that feed already:
// its line is declined naming the feed as listed. A page that advertises none stays, to be
// marked. An address that is no web page changes nothing.
ListAfterDiscovery ApplyDiscoveredPages(std::vector<FeedEntry> entries,
                                        const std::vector<DiscoveredPage>& pages);

}  // namespace tekvino
