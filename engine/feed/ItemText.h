// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FeedItem.h"

namespace tekvino {

// The rules every feed format's item texts go through, so that a title, a link or a date
// reads the same whichever format carried it.

// Shorter titles and links are no items.
inline constexpr std::size_t kShortestItemTitle = 10;
inline constexpr std::size_t kShortestItemLink = 15;
// No bar shows more of a title, no real link or date is longer: beyond these a document is
// built to make a reader copy and scan it over and over, once per item.
inline constexpr std::size_t kLongestItemTitle = 4096;
inline constexpr std::size_t kLongestItemLink = 64 * 1024;
inline constexpr std::size_t kLongestItemDate = 1024;
// What a reader keeps of a field as written: enough for the longest link and to tell that a
// longer one is too long, and for a title's longest text in a CDATA section.
inline constexpr std::size_t kLongestWrittenField = kLongestItemLink + 1;

// Whether the document's XML declaration, in its first characters, names an ISO encoding:
// its titles are then ISO-8859-2 and are brought into Windows-1250.
bool DeclaresIsoEncoding(std::string_view document);

// One item's fields as its document writes them: references still escaped, CDATA sections in
// place. The title has its markup taken out already where the format calls for that.
struct WrittenItem {
  std::string title;
  std::string link;
  std::string linkBase;  // what a relative link resolves against; empty: the feed's address
  std::string date;      // empty when the item has none
};

// The item that the written fields give, or none when its title or link is too short to be
// one. A relative link is made absolute against its base.
std::optional<FeedItem> ItemFromWritten(const WrittenItem& written, bool isIso,
                                        std::string_view feedAddress);

// A publication date cut down to its minutes, runs of blanks taken as one: from after the
// weekday's comma and the blanks behind it (or from the start) to the minutes after the first
// colon; a missing colon counts as one just before the date, so the first two characters are
// taken. A day alone ("2003-12-31") stays whole. Empty when that cut does not fit the text.
std::optional<std::string> DateToMinutes(std::string_view date);

}  // namespace tekvino
