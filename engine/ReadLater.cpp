// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReadLater.h"

#include <utility>

namespace tekvino {

std::vector<std::string> ReadLater::TakeAllNewestFirst() {
  std::vector<std::string> links(std::make_move_iterator(links_.rbegin()),
                                 std::make_move_iterator(links_.rend()));
  links_.clear();
  return links;
}

}  // namespace tekvino
