// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReadLater.h"

#include <algorithm>
#include <utility>

namespace tekvino {

// Both methods search the list from the front; as Add appends only unlisted links, Remove has at
// most one to erase.
void ReadLater::Add(std::string link) {
  if (std::ranges::find(links_, link) == links_.end()) links_.push_back(std::move(link));
}

void ReadLater::Remove(const std::string& link) {
  const auto found = std::ranges::find(links_, link);
  if (found != links_.end()) links_.erase(found);
}

}  // namespace tekvino
