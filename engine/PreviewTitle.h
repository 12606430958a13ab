// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/FeedEntry.h"

namespace tekvino {

// A title an update cycle read, with the entry of the feed it came from: what the keyword
// editor previews its lists on. A title the user typed has no feed.
struct PreviewTitle {
  std::string title;
  FeedEntry feed = {};

  bool operator==(const PreviewTitle&) const = default;
};

}  // namespace tekvino
