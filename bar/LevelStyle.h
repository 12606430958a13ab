// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <optional>

namespace tekvino {

// The colour scheme of an alert level, the bar's part of the levels' colours. The bar's own colour,
// seen as the line along its top edge, is always the gradient's end colour.
struct LevelStyle {
  QColor begin;
  QColor end;
};

// The bar's own colour until its first alert is dressed; its gradient starts with the scheme
// of level 1.
inline constexpr QRgb kDesignBarColour = 0xD79100;

// Empty for levels that have no scheme of their own (5 to 8 and above 9): the bar keeps the
// colours it has.
std::optional<LevelStyle> StyleForLevel(int level);

}  // namespace tekvino
