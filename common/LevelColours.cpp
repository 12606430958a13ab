// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LevelColours.h"

namespace tekvino {

// Looks up the fixed colours of an alert level, listed in the order centre, edge, mark. Any level
// without a case, a negative one included, gives an empty result, which callers have to check
// before use.
std::optional<LevelColours> ColoursOfLevel(int level) {
  switch (level) {
    case 0:
      return LevelColours{0x1AB5FF, 0x12408B, 0x1186A8};
    case 1:
      return LevelColours{0xFFD11C, 0xF28000, 0xE6C400};
    case 2:
      return LevelColours{0xFF8000, 0xA80000, 0xD26900};
    case 3:
      return LevelColours{0xF90000, 0x660000, 0xC10000};
    case 4:
      return LevelColours{0xA215FF, 0x240048, 0x5700AE};
    case 9:
      return LevelColours{0x00F02B, 0x009750, 0x696969};
    default:
      return std::nullopt;
  }
}

}  // namespace tekvino
