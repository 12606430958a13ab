// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "bar/GradientBackground.h"
#include "bar/ImagePiece.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Checks how the bar dresses itself for an alert: its own colour, the gradient, the level icon,
// the texts and the cue that goes with them. Some tests call ShowNextAlert, which dresses the bar
// without any slide. Others go through PresentAndRise, SkipAlert and DriveSlide, where the cue
// matters or the bar must be seen to carry on. Several take icons or skins out of the program
// folder to see which parts of the old dressing stay.
class DressingTest : public BarTest {
 protected:
  QColor IconShown() {
    // Fixture icons are filled with one colour, so a single pixel inside the icon identifies its
    // level.
    return Find<ImagePiece>("levelIcon")->Picture().toImage().pixelColor(20, 20);
  }
  // The bar's own colour shows in the line along its top, above the gradient.
  QColor BarColour() { return bar->grab().toImage().pixelColor(700, 0); }
};

struct StyleCase {
  int level;
  QColor bar;
  QColor begin;
  QColor end;
};

TEST_F(DressingTest, EachLevelHasItsColoursAndIcon) {
  const StyleCase cases[] = {
      {0, QColor(0x12408B), QColor(0x1AB5FF), QColor(0x12408B)},
      {1, QColor(0xF28000), QColor(0xFFD11C), QColor(0xF28000)},
      {2, QColor(0xA80000), QColor(0xFF8000), QColor(0xA80000)},
      {3, QColor(0x660000), QColor(0xF90000), QColor(0x660000)},
      {4, QColor(0x240048), QColor(0xA215FF), QColor(0x240048)},
      {9, QColor(0x009750), QColor(0x00F02B), QColor(0x009750)},
  };
  // One bar goes through all the levels, so the pointer stays valid, and each row must replace the
  // colours left by the row before.
  auto* gradient = Find<GradientBackground>("GradientBackground");
  for (const StyleCase& row : cases) {
    Queue(row.level, "Alert poziomu " + std::to_string(row.level));
    bar->ShowNextAlert();
    EXPECT_EQ(BarColour(), row.bar) << row.level;
    EXPECT_EQ(gradient->BeginColour(), row.begin) << row.level;
    EXPECT_EQ(gradient->EndColour(), row.end) << row.level;
    EXPECT_EQ(gradient->Level(), row.level);
    EXPECT_EQ(IconShown(), IconColour(row.level)) << row.level;
  }
}

// The gradient starts with the same pair as level 1, but the bar's own colour matches none of the
// levels in the table above.
TEST_F(DressingTest, BeforeTheFirstAlertTheBarHasItsDesignColours) {
  auto* gradient = Find<GradientBackground>("GradientBackground");
  EXPECT_EQ(BarColour(), QColor(0xD79100));
  EXPECT_EQ(gradient->BeginColour(), QColor(0xFFD11C));
  EXPECT_EQ(gradient->EndColour(), QColor(0xF28000));
  EXPECT_TRUE(Find<ImagePiece>("levelIcon")->Picture().isNull());
}

TEST_F(DressingTest, TheDateStandsOnTwoLinesAndTheContentOnOne) {
  Queue(2, "Zamknięta droga krajowa nr 7");
  bar->ShowNextAlert();
  EXPECT_EQ(Find<GlowLabel>("dateLabel")->Lines(), (QStringList{"14.12", "09:05"}));
  EXPECT_EQ(Find<GlowLabel>("contentLabel")->Text(),
            "wiadomosci.example.pl: Zamknięta droga krajowa nr 7   (5 minut temu)");
  EXPECT_EQ(Find<GlowLabel>("waitingCount")->Text(), "-");  // the dressing leaves it alone
}

TEST_F(DressingTest, AMissingOrBrokenIconKeepsThePreviousIconColoursAndCue) {
  for (const bool broken : {false, true}) {
    if (broken) {
      // The file is there but can't be decoded, a different failure from a missing file. It also
      // puts back the file removed in the first round.
      folder.Write("Images/alert_3.png", "\x89PNG but nothing more");
    } else {
      folder.Remove("Images/alert_3.png");
    }
    CreateBar();
    Queue(1, "Najpierw alert poziomu 1");
    Queue(3, "Potem alert poziomu 3 bez ikony");
    PresentAndRise();
    bar->SkipAlert();
    DriveSlide();  // down, and up again with the level 3 alert
    // Drops the cue of the first alert's arrival. Otherwise the cue found at the end could be that
    // one instead of the level 3 alert's.
    outside.clear();
    DriveSlide();

    // The alert itself moves on, text included. Only its icon, colours and level stay behind.
    EXPECT_EQ(bar->Inside().current->level, 3);
    EXPECT_NE(Find<GlowLabel>("contentLabel")->Text().indexOf("bez ikony"), -1);
    EXPECT_EQ(IconShown(), IconColour(1));
    EXPECT_EQ(BarColour(), QColor(0xF28000));
    EXPECT_EQ(Find<GradientBackground>("GradientBackground")->Level(), 1);
    // The cue follows the level the bar is dressed in, 1, and not the level of the alert, 3.
    EXPECT_EQ(outside, OutsideLog{"cue alert1.mp3"});
    EXPECT_TRUE(lists.waiting.Empty());
  }
}

TEST_F(DressingTest, ALevelWithoutAColourSchemeKeepsTheColoursButTakesItsIcon) {
  QImage icon(55, 36, QImage::Format_ARGB32);
  icon.fill(IconColour(5));
  // The icon is written after the bar was made, so it is found only if the bar looks for it when
  // the alert is shown.
  ASSERT_TRUE(icon.save(folder.Path() + "/Images/alert_5.png"));
  Queue(2, "Poziom 2");
  Queue(5, "Poziom spoza tabeli");
  bar->ShowNextAlert();
  bar->ShowNextAlert();
  EXPECT_EQ(IconShown(), IconColour(5));
  EXPECT_EQ(Find<GradientBackground>("GradientBackground")->Level(), 5);
  // The colour left by the level 2 alert, while the gradient already reports level 5.
  EXPECT_EQ(BarColour(), QColor(0xA80000));
}

TEST_F(DressingTest, AnEmptyQueueLeavesTheBarAsItWas) {
  Queue(4, "Jedyny alert");
  bar->ShowNextAlert();
  const QString content = Find<GlowLabel>("contentLabel")->Text();
  // The queue is empty now, so this call must change neither the text nor the current alert.
  bar->ShowNextAlert();
  EXPECT_EQ(Find<GlowLabel>("contentLabel")->Text(), content);
  EXPECT_EQ(bar->Inside().current->level, 4);
}

TEST_F(DressingTest, TheBarWorksWithoutAnySkinOrIcon) {
  for (const char* file :
       {"img_background.png", "img_left.png", "img_right1.png", "img_right2.png", "alert_0.png",
        "alert_1.png", "alert_2.png", "alert_3.png", "alert_4.png", "alert_9.png"}) {
    folder.Remove(QString("Images/") + file);
  }
  CreateBar();
  Queue(2, "Bez skórek");
  Queue(3, "Drugi bez skórek");
  PresentAndRise();
  EXPECT_EQ(bar->y(), 1043);
  // Without its skin the piece has no width, so it starts at the bar's right end, 1920 - 0. With
  // the fixture skin it would be 1920 - 78 = 1842.
  EXPECT_EQ(Find("openArrows")->x(), 1920);
  // No icon loads, so the level 2 colours are withheld as well and the design colour remains.
  EXPECT_EQ(BarColour(), QColor(0xD79100));
  bar->SkipAlert();
  DriveSlide();
  DriveSlide();
  EXPECT_EQ(bar->Inside().current->level, 3);
}

}  // namespace
}  // namespace tekvino
