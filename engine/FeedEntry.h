// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tekvino {

// The levels a feed's alerts are wanted or turned away by: 0 to 4.
inline constexpr std::size_t kEditorLevelCount = 5;

// One value of [adres], read once where it enters: an optional prefix of level digits followed
// by the feed's address. "31http://example.pl/rss" wants every level but 1 and 3. The address
// starts at the first "http" (case-sensitive); an entry without one is all address.
class FeedEntry {
 public:
  // No feed: what a title the user typed comes from.
  FeedEntry() = default;
  explicit FeedEntry(std::string_view text);

  // The entry as config.ini holds it, byte for byte as it was read.
  std::string Text() const { return prefix_ + address_; }
  const std::string& Address() const { return address_; }
  // The short name shown before each of the feed's alerts ("example: ").
  const std::string& Label() const { return label_; }
  // Whether the level's alerts are turned away: its digit stands anywhere before the address.
  bool Unwanted(int level) const;
  bool HasUnwantedLevels() const { return unwantedLevels_ != 0; }
  // The same levels turned away from another address.
  FeedEntry WithAddress(std::string_view address) const;

  bool operator==(const FeedEntry&) const = default;

 private:
  std::string prefix_;
  std::string address_;
  std::string label_;
  std::uint16_t unwantedLevels_ = 0;  // bit n: the digit n stands in the prefix
};

// The entry of an address with the given levels turned away. Their digits stand in the reverse
// of the given order, as the feed editor has always written them: levels 1 and 3 give "31".
FeedEntry EntryWithUnwantedLevels(std::string_view address, std::span<const int> levels);

}  // namespace tekvino
