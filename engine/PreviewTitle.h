// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tekvino {

// A title an update cycle read, with the entry of the feed it came from (its level digits
// included): what the keyword editor previews its lists on. A title the user typed has no feed.
struct PreviewTitle {
  std::string title;
  std::string feedEntry = {};

  bool operator==(const PreviewTitle&) const = default;
};

}  // namespace tekvino
