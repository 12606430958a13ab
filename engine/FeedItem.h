// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tekvino {

// One item as read from a feed document, before it is judged.
struct FeedItem {
  std::string title;
  std::string link;
  // The date cut down to its minutes, "10 Jun 2003 04:00"; whole when it cannot be cut; empty
  // when the item has none.
  std::string pubDateText;
  std::optional<std::chrono::minutes> utcOffset;  // the zone the whole date text names
  // The whole date text as the feed wrote it: what is told when the date cannot be read.
  std::string writtenDate;

  bool operator==(const FeedItem&) const = default;
};

}  // namespace tekvino
