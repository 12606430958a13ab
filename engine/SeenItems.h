#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tekvino {

// Every item admitted since the list was last emptied. An item counts as seen by its whole
// link; the title is kept beside it and never searched, so a "#" in a title or a very long
// link does not hide an item that was already shown.
class SeenItems {
 public:
  struct Entry {
    std::string title;
    std::string link;
  };

  void Add(std::string title, std::string link);
  bool Contains(std::string_view link) const;
  void Clear();
  std::size_t Size() const { return entries_.size(); }
  // In the order of admission, duplicates kept.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  struct LinkHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view link) const {
      return std::hash<std::string_view>{}(link);
    }
  };

  std::vector<Entry> entries_;
  std::unordered_set<std::string, LinkHash, std::equal_to<>> links_;
};

}  // namespace tekvino
