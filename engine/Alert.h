// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

namespace tekvino {

// One alert waiting for, or standing on, the bar. Kept as a record so that no field has to
// be cut back out of a display string: a title may hold any character.
struct Alert {
  DateTime published{};    // the item's full publication date-time
  std::string dateText;    // "DD.MM HH:NN"
  std::string label;       // the feed label, ends in ": "
  std::string title;       // as shown: possibly shortened to 80 characters and "..."
  std::string ageText;     // begins with the age separator
  std::uint8_t level = 0;  // 0 to 4, or 9
  std::string link;        // the item's own link

  std::string DisplayText() const { return label + title + ageText; }
  bool operator==(const Alert&) const = default;
};

}  // namespace tekvino
