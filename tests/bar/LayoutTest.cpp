// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "bar/GlowLabel.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Checks the position and size of each piece of the bar: at creation, after an alert is dressed,
// after the rise and after a resize. ExpectPlaced recomputes the horizontal layout from two
// numbers, the bar's width and the content label's width, since the level icon hangs on the label
// and the other pieces on the bar. The content width itself depends on history: each placement
// adds two pixels to it, and setting the text brings it back to its natural width, which
// NaturalWidth measures on a separate label. Tests therefore have to know how many placements have
// happened.
class LayoutTest : public BarTest {
 protected:
  // How wide the content label is right after its text is set.
  int NaturalWidth(const QString& text) {
    // The parent is declared first so that the probe is destroyed before it. In the other order
    // the parent would delete a label that lives on the stack.
    QWidget parent;
    GlowLabel probe(&parent, GlowLabel::Sizing::kAutoSize, Qt::AlignHCenter);
    probe.setFont(Find("contentLabel")->font());
    probe.SetText(text);
    return probe.width();
  }

  // The placement of every piece against a bar of the given width, the content label being
  // the given width.
  void ExpectPlaced(int barWidth, int contentWidth) {
    auto* content = Find("contentLabel");
    EXPECT_EQ(content->width(), contentWidth);
    EXPECT_EQ(Find("openArrows")->x(), barWidth - kArrowsSkin.width());
    // The two halves are rounded separately: a label 301 wide on a 1920 bar stands at 960 - 150 =
    // 810, whereas halving the difference would give 809.
    EXPECT_EQ(content->x(), barWidth / 2 - contentWidth / 2);
    EXPECT_EQ(Find("levelIcon")->x(), content->x() - 55 - 5);
    // The clock's right end reaches 36 pixels into the arrows' skin.
    EXPECT_EQ(Find("readLaterClock")->x(),
              barWidth - kArrowsSkin.width() - kClockSkin.width() + 36);
    EXPECT_EQ(Find("waitingCount")->x(), Find("readLaterClock")->x() + 37);
    EXPECT_EQ(Find("band")->x(), barWidth / 2 - kBandSkin.width() / 2 - 30);
  }
};

TEST_F(LayoutTest, PiecesStandWhereTheirDesignPutsThem) {
  EXPECT_EQ(Find("dateSkin")->geometry(), QRect(QPoint(0, 0), kLeftSkin));
  EXPECT_EQ(Find("dateLabel")->pos(), QPoint(10, 1));
  EXPECT_EQ(Find("band")->y(), 1);
  EXPECT_EQ(Find("band")->size(), kBandSkin);
  EXPECT_EQ(Find("levelIcon")->y(), 1);
  EXPECT_EQ(Find("levelIcon")->size(), QSize(55, 36));
  EXPECT_EQ(Find("contentLabel")->y(), 8);
  EXPECT_EQ(Find("readLaterClock")->y(), 0);
  EXPECT_EQ(Find("waitingCount")->y(), 8);
  EXPECT_EQ(Find("waitingCount")->width(), 20);
  EXPECT_EQ(Find("openArrows")->y(), 0);
  // The bar is 37 high and the gradient starts at 1, so the top row stays outside it.
  EXPECT_EQ(Find("GradientBackground")->geometry(), QRect(0, 1, 1920, 36));
}

TEST_F(LayoutTest, DressingPlacesEveryPieceAlongTheBar) {
  Queue(1, "Wichura zerwała dach hali sportowej");
  bar->ShowNextAlert();
  const int natural = NaturalWidth(Find<GlowLabel>("contentLabel")->Text());
  // ShowNextAlert sets the text and places the pieces once, hence a single widening by 2.
  ExpectPlaced(1920, natural + 2);
}

TEST_F(LayoutTest, EveryPlacementWidensTheContentByTwoUntilItsTextIsSetAgain) {
  Queue(1, "Wichura zerwała dach hali sportowej");
  bar->PresentIfIdle();  // dressing, then the rise places the content again
  const int natural = NaturalWidth(Find<GlowLabel>("contentLabel")->Text());
  // A natural width of 300 would be 302 after dressing and 304 after the rise. Arriving at an
  // unchanged bar width adds nothing more.
  ExpectPlaced(1920, natural + 4);
  DriveSlide();
  ExpectPlaced(1920, natural + 4);
  for (int tick = 0; tick < 456; ++tick) bar->Inside().pulse.OnPulseTick();  // the age refresh
  // Measured afresh because the refresh may have put in a different age. The new text drops the
  // earlier 4 pixels and its one placement adds 2.
  ExpectPlaced(1920, NaturalWidth(Find<GlowLabel>("contentLabel")->Text()) + 2);
}

TEST_F(LayoutTest, TheContentIsBroughtAboveEveryOtherPiece) {
  Queue(1, "Wichura zerwała dach hali sportowej");
  bar->ShowNextAlert();
  QWidget* topmost = nullptr;
  for (QObject* child : bar->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Qt keeps child widgets in stacking order with the topmost last, so the last match wins.
    // Children that are windows of their own are not stacked within the bar and are passed over.
    if (widget != nullptr && !widget->isWindow()) topmost = widget;
  }
  EXPECT_EQ(topmost, Find("contentLabel"));
}

TEST_F(LayoutTest, ResizingTheShownBarPlacesThePiecesForTheNewWidth) {
  Queue(1, "Wichura zerwała dach hali sportowej");
  PresentAndRise();
  const int content = Find("contentLabel")->width();
  bar->resize(1280, 37);
  EXPECT_EQ(bar->y(), 1043);
  // A resize does not set the text, so the label grows by 2 from the width it already had.
  ExpectPlaced(1280, content + 2);
  EXPECT_EQ(Find("GradientBackground")->geometry(), QRect(0, 1, 1280, 36));
}

TEST_F(LayoutTest, ContentWiderThanTheBarIsCentredAndRunsPastBothEnds) {
  lists.waiting.Insert(
      MakeAlert(1, std::string(80, 'W') + "...", "http://example.pl/dlugi", At(2024, 12, 14, 9, 5)),
      QueueOrder::kArrival);
  bar->resize(800, 37);
  bar->ShowNextAlert();
  auto* content = Find("contentLabel");
  EXPECT_LT(content->x(), 0);
  EXPECT_GT(content->geometry().right(), 800);
  // The centring rule has no lower limit: a label 1000 wide would stand at 400 - 500 = -100.
  EXPECT_EQ(content->x(), 400 - content->width() / 2);
}

}  // namespace
}  // namespace tekvino
