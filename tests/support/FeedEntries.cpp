// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FeedEntries.h"

namespace tekvino {

// Builds entries from texts and gets the texts back through Text(), keeping order and duplicates.
std::vector<FeedEntry> FeedEntries(const std::vector<std::string>& texts) {
  std::vector<FeedEntry> entries;
  for (const std::string& text : texts) entries.emplace_back(text);
  return entries;
}

std::vector<std::string> EntryTexts(const std::vector<FeedEntry>& entries) {
  std::vector<std::string> texts;
  for (const FeedEntry& entry : entries) texts.push_back(entry.Text());
  return texts;
}

// GoogleTest picks up PrintTo by itself when it prints a value of this type.
void PrintTo(const FeedEntry& entry, std::ostream* out) { *out << '"' << entry.Text() << '"'; }

}  // namespace tekvino
