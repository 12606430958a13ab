// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace tekvino {

// The colours of an alert level, each 0xRRGGBB, so that every window shows a level alike.
struct LevelColours {
  // The bar's gradient: barCentre along its middle, behind the alert's text, fading to
  // barEdge at both ends and along its top line.
  std::uint32_t barCentre;
  std::uint32_t barEdge;
  // What the feed editor marks a level's rows with, and the keyword editor its list's name.
  std::uint32_t mark;
};

// Empty for the levels no alert has (5 to 8 and above 9).
std::optional<LevelColours> ColoursOfLevel(int level);

}  // namespace tekvino
