// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "common/FeedFailure.h"
#include "engine/FeedItem.h"

namespace tekvino {

// A feed's answer as it waits for its turn in the cycle: its body already read into items and
// let go.
struct ArrivedFeed {
  // The server answered that nothing changed: there are no items, and the feed keeps its titles.
  bool notModified = false;
  // Why the feed gave no items: its download or its reading failed.
  std::optional<FeedFailure> failure;
  std::vector<FeedItem> items;  // in document order
};

}  // namespace tekvino
