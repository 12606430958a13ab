// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FeedItem.h"

namespace tekvino {

// Why a body gives no feed: what it is, never how to say it.
struct ReadingFailure {
  enum class Kind {
    kNotAFeed,      // too short, or no text in any encoding a feed may have
    kWebPage,       // an HTML page
    kMalformedXml,  // a document broken before its first item
  };

  Kind kind = Kind::kNotAFeed;
  // kMalformedXml: where the first fault is (from 1; the column in bytes) and what it is, in
  // English: "</tytul> closes no open element".
  std::size_t line = 0;
  std::size_t column = 0;
  std::string fault = {};

  bool operator==(const ReadingFailure&) const = default;
};

// What one response body turned out to be.
struct FeedReading {
  std::vector<FeedItem> items;  // at most 40, in document order
  // Set when the body gives no feed; there are then no items.
  std::optional<ReadingFailure> failure;
  // A web page's advertised feeds, in page order, as written (possibly relative to the page).
  std::vector<std::string> advertisedFeeds;

  bool IsWebPage() const { return failure && failure->kind == ReadingFailure::Kind::kWebPage; }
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
