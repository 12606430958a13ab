// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/GlowMask.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace tekvino {

namespace {

using Plane = std::vector<std::uint8_t>;

// The highest (or, with std::less, the lowest) value within radius of each pixel, along rows
// and then along columns: a square of side 2 * radius + 1.
template <typename Pick>
Plane Square(const Plane& plane, int width, int height, int radius, Pick pick) {
  Plane rows(plane.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t value = plane[static_cast<std::size_t>(y * width + x)];
      for (int dx = std::max(0, x - radius); dx <= std::min(width - 1, x + radius); ++dx) {
        value = std::max(value, plane[static_cast<std::size_t>(y * width + dx)], pick);
      }
      rows[static_cast<std::size_t>(y * width + x)] = value;
    }
  }
  Plane square(plane.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t value = rows[static_cast<std::size_t>(y * width + x)];
      for (int dy = std::max(0, y - radius); dy <= std::min(height - 1, y + radius); ++dy) {
        value = std::max(value, rows[static_cast<std::size_t>(dy * width + x)], pick);
      }
      square[static_cast<std::size_t>(y * width + x)] = value;
    }
  }
  return square;
}

}  // namespace

// The text spread by the radius, less that spread shrunk back (its closing): what stays is the
// ring outside the letters. The narrow gaps are what the closing adds to the text.
QImage GlowMask(const QImage& text, int radius) {
  const QImage source = text.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = source.width();
  const int height = source.height();
  Plane alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      alpha[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(qAlpha(line[x]));
    }
  }
  const Plane spread = Square(alpha, width, height, radius, std::less<>());
  const Plane closed = Square(spread, width, height, radius, std::greater<>());

  QImage glow(source.size(), QImage::Format_ARGB32_Premultiplied);
  glow.setDevicePixelRatio(text.devicePixelRatio());
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const auto at = static_cast<std::size_t>(y * width + x);
      const int ring = spread[at] - closed[at];
      const int gap = closed[at] - alpha[at];
      line[x] = qRgba(0, 0, 0, ring + gap / 2);
    }
  }
  return glow;
}

}  // namespace tekvino
