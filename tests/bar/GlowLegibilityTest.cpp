// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "bar/GlowLabel.h"
#include "bar/GradientBackground.h"
#include "bar/LevelStyle.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// The letters with the bar's own font, at the resolution under test, on the gradient of a
// level: the glow must leave open the gaps the letters need.
class GlowLegibilityTest : public BarTest {
 protected:
  // The label, alone on a gradient of the level, as the bar would draw it; bare holds the
  // gradient without it.
  QImage Drawn(const QString& text, int level, QImage* bare = nullptr) {
    background = std::make_unique<GradientBackground>(nullptr);
    const LevelStyle style = *StyleForLevel(level);
    background->SetColours(style.begin, style.end);
    auto* label = new GlowLabel(background.get(), GlowLabel::Sizing::kAutoSize, Qt::AlignLeft);
    label->setFont(Find("contentLabel")->font());
    label->SetText(text);
    label->move(4, 4);
    background->resize(label->width() + 8, label->height() + 8);
    const QImage drawn = background->grab().toImage();
    if (bare != nullptr) {
      label->hide();
      *bare = background->grab().toImage();
    }
    return drawn;
  }

  std::unique_ptr<GradientBackground> background;
};

int Lightness(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// Down the column through the stem of the one letter drawn: the rows of white ink and of
// anything darker between them.
struct Column {
  int x = 0;
  int inkRuns = 0;
  std::vector<int> between;  // the rows between the first two runs
};

Column StemColumn(const QImage& image) {
  constexpr int kInk = 200;
  Column best;
  int mostInk = 0;
  for (int x = 0; x < image.width(); ++x) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) ink += Lightness(image, x, y) > kInk ? 1 : 0;
    if (ink > mostInk) {
      mostInk = ink;
      best.x = x;
    }
  }
  bool inInk = false;
  std::vector<int> gap;
  for (int y = 0; y < image.height(); ++y) {
    const int lightness = Lightness(image, best.x, y);
    if (lightness > kInk && !inInk) {
      if (++best.inkRuns == 2) best.between = gap;
      inInk = true;
    } else if (lightness <= kInk) {
      if (inInk) gap.clear();
      inInk = false;
      if (best.inkRuns == 1) gap.push_back(y);
    }
  }
  return best;
}

// The darkest pixel of the glow: the letter's surroundings, not its inside.
int GlowLightness(const QImage& image) {
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, Lightness(image, x, y));
  }
  return darkest;
}

struct LetterCase {
  int dpi;
  const char* letter;
  int level;
};

TEST_F(GlowLegibilityTest, TheDotOfIAndJStaysApartFromItsStem) {
  const LetterCase cases[] = {{96, "i", 1},  {96, "j", 0},  {96, "i", 3},
                              {192, "i", 1}, {192, "j", 4}, {120, "i", 2}};
  for (const LetterCase& row : cases) {
    screen.dpi = row.dpi;
    CreateBar();
    QImage bare;
    const QImage image = Drawn(row.letter, row.level, &bare);
    const Column column = StemColumn(image);
    const int glow = GlowLightness(image);
    EXPECT_LT(glow, 60) << "a dark glow surrounds the letter";
    ASSERT_GE(column.inkRuns, 2) << row.letter << " at " << row.dpi << " dpi: dot and stem meet";
    ASSERT_FALSE(column.between.empty());
    // At least a third of the way from the glow to the gradient behind.
    for (const int y : column.between) {
      const int behind = Lightness(bare, column.x, y);
      EXPECT_GT(Lightness(image, column.x, y), glow + (behind - glow) / 3)
          << row.letter << " at " << row.dpi << " dpi: the glow fills the gap under the dot";
    }
  }
}

// Crops of the bar's letters, four times enlarged, for people to look at:
// glow_sample_<dpi>.png in the build folder.
TEST_F(GlowLegibilityTest, WritesACropOfTheLettersAtEachResolution) {
  for (const int dpi : {96, 192}) {
    screen.dpi = dpi;
    CreateBar();
    const QImage image = Drawn(QString::fromUtf8("Japonii wybrali: ąę óś źż ćń ł ea"), 1);
    const QString path =
        QDir(TEKVINO_SCREENSHOT_DIR).filePath(QString("glow_sample_%1.png").arg(dpi));
    EXPECT_TRUE(image.scaled(image.size() * 4).save(path)) << path.toStdString();
  }
}

}  // namespace
}  // namespace tekvino
