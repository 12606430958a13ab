// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace tekvino {

// The dark glow around text drawn in text's alpha: a ring radius pixels wide around the
// letters' outside, in black. A gap narrower than twice the radius (the space between the dot
// and the stem of i and j, the counters of e, a and o, the Polish accents above their
// letters) gets half the glow: dark enough to set the parts apart, light enough that it does
// not close up like the ring. The result is premultiplied ARGB of text's size.
QImage GlowMask(const QImage& text, int radius);

}  // namespace tekvino
