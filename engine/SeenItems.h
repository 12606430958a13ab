#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/DateTime.h"

namespace tekvino {

// The links of every item admitted since the list was last emptied, each with the time a feed
// last listed it. An item counts as seen by its whole link, so a "#" in a title or a very long
// link does not hide an item that was already shown.
class SeenItems {
  struct LinkHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view link) const {
      return std::hash<std::string_view>{}(link);
    }
  };

 public:
  // How long a link is kept without a feed listing it again: longer than the oldest item any
  // age limit admits (255 hours), so a forgotten link can no longer come back as news.
  static constexpr std::chrono::days kKeptUnmet{11};

  using Links = std::unordered_map<std::string, DateTime, LinkHash, std::equal_to<>>;

  // Records link as met at metAt; a link already there keeps the later of the two times.
  void Add(std::string link, DateTime metAt);
  // Whether link was seen; a seen link counts as met again at metAt.
  bool MeetAgain(std::string_view link, DateTime metAt);
  bool Contains(std::string_view link) const { return links_.contains(link); }
  void Clear() { links_.clear(); }
  // Drops every link not met within kKeptUnmet before now.
  void ForgetLongUnmet(DateTime now);
  void Reserve(std::size_t count) { links_.reserve(count); }
  std::size_t Size() const { return links_.size(); }
  // Every link with the time it was last met, in no particular order.
  const Links& All() const { return links_; }

 private:
  Links links_;
};

}  // namespace tekvino
