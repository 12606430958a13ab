// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace tekvino {

// The links of every item admitted since the list was last emptied, each with the time a feed
// last listed it. An item counts as seen by its whole link, so a "#" in a title or a very long
// link does not hide an item that was already shown. The links stand one after another in one
// buffer, found through an open-addressing table: a start that reads back 100,000 of them
// makes no allocation per link.
class SeenItems {
 public:
  // How long a link is kept without a feed listing it again: longer than the oldest item any
  // age limit admits (255 hours), so a forgotten link can no longer come back as news.
  static constexpr std::chrono::days kKeptUnmet{11};

  struct Link {
    std::string_view link;  // valid until the list next changes
    DateTime metAt;
  };

  // Records link as met at metAt; a link already there keeps the later of the two times.
  void Add(std::string_view link, DateTime metAt);
  // Whether link was seen; a seen link counts as met again at metAt.
  bool MeetAgain(std::string_view link, DateTime metAt);
  bool Contains(std::string_view link) const { return Find(link, Hash(link)) != kNone; }
  // When link was last met; empty when it was not seen.
  std::optional<DateTime> MetAt(std::string_view link) const;
  void Clear();
  // Drops every link not met within kKeptUnmet before now.
  void ForgetLongUnmet(DateTime now);
  // Room for count links of linkBytes bytes together.
  void Reserve(std::size_t count, std::size_t linkBytes);
  std::size_t Size() const { return entries_.size(); }
  // Every link with the time it was last met, in the order they were first seen.
  std::vector<Link> All() const;
  // The same links, each met at the same time.
  bool operator==(const SeenItems& other) const;

 private:
  struct Entry {
    std::size_t offset;  // into links_
    std::size_t length;
    std::size_t hash;
    DateTime metAt;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::size_t Hash(std::string_view link);
  std::string_view LinkOf(const Entry& entry) const {
    return std::string_view(links_).substr(entry.offset, entry.length);
  }
  // The index of link's entry, or kNone.
  std::size_t Find(std::string_view link, std::size_t hash) const;
  void PlaceInTable(std::size_t index);
  void Rehash(std::size_t slotCount);

  std::string links_;
  std::vector<Entry> entries_;
  // A power of two in size, at most half full. Each slot holds an entry's index + 1 (0 for a
  // free slot) and, above it, the high half of the entry's hash, so that a search looks at an
  // entry only when that half matches.
  std::vector<std::uint64_t> slots_;
};

}  // namespace tekvino
