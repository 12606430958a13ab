// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/LevelStyle.h"

namespace tekvino {

std::optional<LevelStyle> StyleForLevel(int level) {
  switch (level) {
    case 0:
      return LevelStyle{QColor(0x1A, 0xB5, 0xFF), QColor(0x12, 0x40, 0x8B)};
    case 1:
      return LevelStyle{QColor(0xFF, 0xD1, 0x1C), QColor(0xF2, 0x80, 0x00)};
    case 2:
      return LevelStyle{QColor(0xFF, 0x80, 0x00), QColor(0xA8, 0x00, 0x00)};
    case 3:
      return LevelStyle{QColor(0xF9, 0x00, 0x00), QColor(0x66, 0x00, 0x00)};
    case 4:
      return LevelStyle{QColor(0xA2, 0x15, 0xFF), QColor(0x24, 0x00, 0x48)};
    case 9:
      return LevelStyle{QColor(0x00, 0xF0, 0x2B), QColor(0x00, 0x97, 0x50)};
    default:
      return std::nullopt;
  }
}

}  // namespace tekvino
