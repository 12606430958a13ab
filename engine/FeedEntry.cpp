// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedEntry.h"

#include <optional>

#include "engine/FeedLabel.h"
#include "engine/TextOps.h"

namespace tekvino {

FeedEntry::FeedEntry(std::string_view text) {
  // Without "http" the split falls at 0, which leaves the prefix empty and sets no levels.
  const std::size_t start = Find(text, "http").value_or(0);
  prefix_ = text.substr(0, start);
  address_ = text.substr(start);
  label_ = FeedLabel(address_);
  for (const char c : prefix_) {
    // "31" sets bits 3 and 1, giving 10. Repeated digits change nothing, and other characters in
    // the prefix are kept but set no bit.
    if (IsAsciiDigit(c)) unwantedLevels_ |= static_cast<std::uint16_t>(1U << (c - '0'));
  }
}

bool FeedEntry::Unwanted(int level) const {
  // The range test must come first, as shifting by a negative level is undefined.
  return level >= 0 && level <= 9 && (unwantedLevels_ & (1U << level)) != 0;
}

FeedEntry FeedEntry::WithAddress(std::string_view address) const {
  // Parsing the joined text again also renews the label.
  return FeedEntry(prefix_ + std::string(address));
}

FeedEntry EntryWithUnwantedLevels(std::string_view address, std::span<const int> levels) {
  std::string prefix;
  for (const int level : levels) prefix.insert(prefix.begin(), static_cast<char>('0' + level));
  return FeedEntry(prefix + std::string(address));
}

}  // namespace tekvino
