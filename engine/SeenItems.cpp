// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeenItems.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tekvino {
namespace {

// Remembers links in three parts that change together: the joined text, the entries that point
// into it and a hash table of entry numbers. A lookup hashes the link, probes the table and
// confirms a hit against the stored text. No single link is taken out of the table, since a gap
// would cut a probe run short; forgetting rebuilds all three parts instead.
constexpr std::size_t kLeastSlots = 16;
constexpr std::uint64_t kIndexBits = 0xFFFFFFFF;

// Clears the low half, where a slot keeps the entry number. Where size_t has 32 bits the tag is 0,
// and Find relies on its full comparison alone.
std::uint64_t HashTag(std::size_t hash) { return static_cast<std::uint64_t>(hash) >> 32 << 32; }

}  // namespace

std::size_t SeenItems::Hash(std::string_view link) { return std::hash<std::string_view>{}(link); }

void SeenItems::Add(std::string_view link, DateTime metAt) {
  const std::size_t hash = Hash(link);
  if (const std::size_t found = Find(link, hash); found != kNone) {
    entries_[found].metAt = std::max(entries_[found].metAt, metAt);
    return;
  }
  // With 16 slots the ninth link gives 9 * 2 = 18, so the table doubles to 32. This must come
  // before the push, or Rehash would place the new entry and PlaceInTable would place it again.
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    Rehash(std::max(kLeastSlots, slots_.size() * 2));
  }
  entries_.push_back({links_.size(), link.size(), hash, metAt});
  links_ += link;
  PlaceInTable(entries_.size() - 1);
}

bool SeenItems::MeetAgain(std::string_view link, DateTime metAt) {
  const std::size_t found = Find(link, Hash(link));
  if (found == kNone) return false;
  entries_[found].metAt = std::max(entries_[found].metAt, metAt);
  return true;
}

std::optional<DateTime> SeenItems::MetAt(std::string_view link) const {
  const std::size_t found = Find(link, Hash(link));
  if (found == kNone) return std::nullopt;
  return entries_[found].metAt;
}

void SeenItems::Clear() {
  links_.clear();
  entries_.clear();
  slots_.clear();
}

void SeenItems::ForgetLongUnmet(DateTime now) {
  const DateTime oldestKept = now - kKeptUnmet;
  const auto unmet = [oldestKept](const Entry& entry) { return entry.metAt < oldestKept; };
  if (std::ranges::none_of(entries_, unmet)) return;
  std::string kept;
  std::vector<Entry> keptEntries;
  for (const Entry& entry : entries_) {
    if (unmet(entry)) continue;
    keptEntries.push_back({kept.size(), entry.length, entry.hash, entry.metAt});
    // LinkOf still reads the old links_, so the buffers are swapped only after the loop.
    kept += LinkOf(entry);
  }
  links_ = std::move(kept);
  entries_ = std::move(keptEntries);
  // Dropping entries shifts the numbers of those behind them, so every slot is written anew.
  Rehash(slots_.size());
}

void SeenItems::Reserve(std::size_t count, std::size_t linkBytes) {
  entries_.reserve(count);
  links_.reserve(linkBytes);
  // The masks need a power of two: 100 links ask for 200 slots and get 256.
  if (count * 2 > slots_.size()) Rehash(std::bit_ceil(std::max(kLeastSlots, count * 2)));
}

std::vector<SeenItems::Link> SeenItems::All() const {
  std::vector<Link> all;
  all.reserve(entries_.size());
  for (const Entry& entry : entries_) all.push_back({LinkOf(entry), entry.metAt});
  return all;
}

bool SeenItems::operator==(const SeenItems& other) const {
  return Size() == other.Size() && std::ranges::all_of(entries_, [&](const Entry& entry) {
           return other.MetAt(LinkOf(entry)) == entry.metAt;
         });
}

std::size_t SeenItems::Find(std::string_view link, std::size_t hash) const {
  if (slots_.empty()) return kNone;
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t tag = HashTag(hash);
  // A free slot ends the search; the half-full limit ensures there is one.
  for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if ((slots_[slot] & ~kIndexBits) != tag) continue;
    const std::size_t index = (slots_[slot] & kIndexBits) - 1;
    const Entry& entry = entries_[index];
    if (entry.hash == hash && LinkOf(entry) == link) return index;
  }
  return kNone;
}

void SeenItems::PlaceInTable(std::size_t index) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = entries_[index].hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = HashTag(entries_[index].hash) | (index + 1);
}

void SeenItems::Rehash(std::size_t slotCount) {
  slots_.assign(slotCount, 0);
  for (std::size_t index = 0; index < entries_.size(); ++index) PlaceInTable(index);
}

}  // namespace tekvino
