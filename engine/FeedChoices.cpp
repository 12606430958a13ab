// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include <algorithm>
#include <optional>

#include "engine/TextOps.h"

namespace tekvino {
namespace {

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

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

int CompareIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto [left, right] =
      std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
  if (left == a.end()) return right == b.end() ? 0 : -1;
  if (right == b.end()) return 1;
  const auto byte = [](char c) { return static_cast<unsigned char>(FoldAscii(c)); };
  return byte(*left) < byte(*right) ? -1 : 1;
}

}  // namespace tekvino
