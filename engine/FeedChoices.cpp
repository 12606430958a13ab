// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include "engine/TextOps.h"

namespace tekvino {

std::vector<std::string> ConfirmableLines(const std::vector<std::string>& lines) {
  std::vector<std::string> confirmed;
  for (const std::string& line : lines) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() < kShortestFeedEntry) continue;
    confirmed.emplace_back(trimmed);
    if (confirmed.size() == kMostFeeds) break;
  }
  return confirmed;
}

FeedChoice ChoiceFromEntry(std::string_view entry) {
  FeedChoice choice{FeedUrl(entry), {}};
  for (std::size_t level = 0; level < kEditorLevelCount; ++level) {
    choice.wanted[level] = !FeedSuppressesLevel(entry, static_cast<int>(level));
  }
  return choice;
}

std::string EntryFromChoice(const FeedChoice& choice, const LevelOrder& rows) {
  std::string prefix;
  for (const int level : rows) {
    if (!choice.wanted[static_cast<std::size_t>(level)]) {
      prefix.insert(prefix.begin(), static_cast<char>('0' + level));
    }
  }
  return prefix + choice.address;
}

}  // namespace tekvino
