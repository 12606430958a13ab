// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/FontScale.h"

#include <gtest/gtest.h>

namespace tekvino {
namespace {

struct FontCase {
  int dpi;
  int points;  // what the labels are set to
  int pixels;  // how high their text is drawn
};

TEST(FontScaleTest, LabelTextKeepsItsSizeAtTheCommonResolutions) {
  const FontCase cases[] = {
      {96, 12, 16}, {120, 7, 15},  {144, 6, 18},
      {192, 5, 27}, {110, 12, 21},  // a resolution without a rule keeps 12 points
      {72, 12, 9},
  };
  for (const FontCase& row : cases) {
    EXPECT_EQ(ScaleFontSize(12, row.dpi), row.points) << row.dpi;
    EXPECT_EQ(DeclaredFontPixels(ScaleFontSize(12, row.dpi), row.dpi), row.pixels) << row.dpi;
  }
}

}  // namespace
}  // namespace tekvino
