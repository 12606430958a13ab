// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include "engine/TextOps.h"

namespace tekvino {

std::vector<FeedEntry> ConfirmableLines(const std::vector<std::string>& lines) {
  std::vector<FeedEntry> confirmed;
  for (const std::string& line : lines) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() < kShortestFeedEntry) continue;
    confirmed.emplace_back(trimmed);
    if (confirmed.size() == kMostFeeds) break;
  }
  return confirmed;
}

}  // namespace tekvino
