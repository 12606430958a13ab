// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/LevelStyle.h"

#include "common/LevelColours.h"

namespace tekvino {

// The centre colour becomes the gradient's begin and the edge colour its end; the level's absence
// passes through as empty.
std::optional<LevelStyle> StyleForLevel(int level) {
  const std::optional<LevelColours> colours = ColoursOfLevel(level);
  if (!colours) return std::nullopt;
  return LevelStyle{QColor::fromRgb(colours->barCentre), QColor::fromRgb(colours->barEdge)};
}

}  // namespace tekvino
