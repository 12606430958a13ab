// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/EaseStep.h"

#include <cmath>

namespace tekvino {

bool EaseStep(float& current, float target, float step, float tolerance) {
  if (target - tolerance < current && current < target + tolerance) {
    current = target;
    return false;
  }
  const float move = step < 1.0F ? 1.0F : step;
  // Rounding keeps current on whole pixels: from 100 toward 40 by 7.5, 92.5 becomes 92 in the
  // default rounding mode.
  current = std::nearbyint(current >= target ? current - move : current + move);
  return true;
}

}  // namespace tekvino
