// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino {

// Links the user put aside; all of them are opened together when the queue runs dry.
class ReadLater {
 public:
  void Add(std::string link) { links_.push_back(std::move(link)); }
  bool Empty() const { return links_.empty(); }
  std::size_t Size() const { return links_.size(); }
  // In the order they were put aside.
  const std::vector<std::string>& Links() const { return links_; }
  // Every link, last added first, and the list emptied.
  std::vector<std::string> TakeAllNewestFirst();

 private:
  std::vector<std::string> links_;
};

}  // namespace tekvino
