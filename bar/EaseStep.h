// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Moves current one step toward target and returns true, or snaps it onto target and returns
// false when it already lies within tolerance of it. Steps below one pixel count as one.
bool EaseStep(float& current, float target, float step, float tolerance);

}  // namespace tekvino
