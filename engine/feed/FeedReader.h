// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FeedItem.h"

namespace tekvino {

// What one response body turned out to be.
struct FeedReading {
  std::vector<FeedItem> items;  // at most 40, in document order
  // Why the body gives no feed: too short, a web page, a document broken before its first
  // item. There are then no items.
  std::optional<std::string> failure;
  // A web page's advertised feeds, in page order, as written (possibly relative to the page).
  std::vector<std::string> advertisedFeeds;
  bool webPage = false;
};

// How a feed becomes items, whatever its format. The body is taken as UTF-16 or UTF-32 when
// its byte-order mark, its first character or the server's `charset` says so, as UTF-8 when
// it is valid UTF-8, else as the Windows-1250 or ISO-8859-2 bytes it came as; the root element
// tells RSS (0.9x, 1.0, 2.0) from Atom (1.0, 0.3). Each item is read from its own element, in
// any order of its children; a document that is not well-formed is read as far as it goes.
// Relative links are resolved against the xml:base in scope, else against `address`, the
// feed's own address after any redirect.
FeedReading ReadFeed(std::string_view body, std::string_view address,
                     std::string_view charset = {});

}  // namespace tekvino
