// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino {

// Links the user put aside, each once; all of them are opened together when the queue runs
// dry, and each stays until the desktop took it.
class ReadLater {
 public:
  // A link already on the list keeps its place.
  void Add(std::string link);
  // Nothing when the link is not on the list.
  void Remove(const std::string& link);
  bool Empty() const { return links_.empty(); }
  std::size_t Size() const { return links_.size(); }
  // In the order they were put aside.
  const std::vector<std::string>& Links() const { return links_; }

 private:
  std::vector<std::string> links_;
};

}  // namespace tekvino
