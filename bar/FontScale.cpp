// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/FontScale.h"

#include <cmath>

namespace tekvino {

int ScaleFontSize(int points, int logicalDpi) {
  switch (logicalDpi) {
    case 120:
      return points - 5;
    case 144:
      return points - 6;
    case 192:
      return points - 7;
    // Only exact matches are reduced; 168, for one, keeps its points.
    default:
      return points;
  }
}

int DeclaredFontPixels(int points, int logicalDpi) {
  constexpr double kPointsPerInch = 72.0;
  constexpr double kDesignDpi = 96.0;
  // At 120 pixels per inch, 10 points give 16.67 pixels, then 20.83, rounded to 21.
  return static_cast<int>(
      std::lround(points * logicalDpi / kPointsPerInch * logicalDpi / kDesignDpi));
}

}  // namespace tekvino
