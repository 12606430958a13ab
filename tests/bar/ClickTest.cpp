// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Clicks the raised bar through its window and checks what each visible piece does with each mouse
// button. The tests queue alerts, bring the bar up with PresentAndRise and empty the outside log,
// so that what the log holds afterwards comes from the click. Click asks PointOn for a spot where
// the wanted piece is really on top, and the bar's own event handling does the rest. Results are
// read from the slide's heading and motion, the waiting and read-later lists, and the log of
// opened links and cues.
enum class Effect { kSkip, kReadLater, kOpenNow, kMarkAllRead, kNothing };

// One row of the click table. The piece is the Qt object name that Find looks up, so renaming a
// widget in the bar breaks its rows.
struct ClickCase {
  const char* piece;
  Qt::MouseButton button;
  Effect effect;
};

class ClickTest : public BarTest {
 protected:
  // The bar up with its first alert and two more waiting.
  void RiseWithTwoWaiting() {
    // The first alert goes on show and leaves the queue, so the waiting list holds two when the
    // click comes.
    Queue(2, "Pierwszy alert na pasku", "http://example.pl/pierwszy");
    Queue(1, "Drugi czeka", "http://example.pl/drugi");
    Queue(0, "Trzeci czeka", "http://example.pl/trzeci");
    PresentAndRise();
    // The rise has already logged the arrival cue. Without this the exact comparisons of the log
    // would fail.
    outside.clear();
  }

  // A point of the bar where the piece is the topmost thing under the pointer.
  QPoint PointOn(QWidget* piece) {
    // The pieces overlap: the clock and the counter lie over the clear start of the arrows. A
    // fixed spot such as the centre could therefore belong to another piece, so the rows are
    // scanned for the first pixel where childAt names this one.
    for (int y = 0; y < piece->height(); ++y) {
      for (int x = 0; x < piece->width(); ++x) {
        const QPoint point = piece->mapTo(bar.get(), QPoint(x, y));
        // The rectangle test comes first because a piece may reach past the bar's edge, where the
        // window can't be clicked.
        if (bar->rect().contains(point) && bar->childAt(point) == piece) return point;
      }
    }
    ADD_FAILURE() << piece->objectName().toStdString() << " is nowhere to be clicked";
    // ADD_FAILURE doesn't stop the test: the click still goes to (0, 0), but the test already
    // counts as failed.
    return {};
  }

  // Through the window, as the user clicks: the bar decides which piece is hit.
  void Click(const char* piece, Qt::MouseButton button) {
    // The bar is its own window, so the bar coordinates from PointOn serve as window coordinates
    // unchanged.
    QTest::mouseClick(bar->windowHandle(), button, {}, PointOn(Find(piece)));
  }
};

// Nine pieces times three buttons, 27 rows. The arrows are the exception under the right button:
// there they do nothing, while the other eight pieces mark everything read.
TEST_F(ClickTest, EveryPieceAnswersEachButtonAsDesigned) {
  const ClickCase cases[] = {
      {"GradientBackground", Qt::LeftButton, Effect::kSkip},
      {"band", Qt::LeftButton, Effect::kSkip},
      {"levelIcon", Qt::LeftButton, Effect::kSkip},
      {"dateSkin", Qt::LeftButton, Effect::kSkip},
      {"dateLabel", Qt::LeftButton, Effect::kSkip},
      {"contentLabel", Qt::LeftButton, Effect::kSkip},
      {"readLaterClock", Qt::LeftButton, Effect::kReadLater},
      {"waitingCount", Qt::LeftButton, Effect::kReadLater},
      {"openArrows", Qt::LeftButton, Effect::kOpenNow},
      {"GradientBackground", Qt::RightButton, Effect::kMarkAllRead},
      {"band", Qt::RightButton, Effect::kMarkAllRead},
      {"levelIcon", Qt::RightButton, Effect::kMarkAllRead},
      {"dateSkin", Qt::RightButton, Effect::kMarkAllRead},
      {"dateLabel", Qt::RightButton, Effect::kMarkAllRead},
      {"contentLabel", Qt::RightButton, Effect::kMarkAllRead},
      {"readLaterClock", Qt::RightButton, Effect::kMarkAllRead},
      {"waitingCount", Qt::RightButton, Effect::kMarkAllRead},
      {"openArrows", Qt::RightButton, Effect::kNothing},
      {"GradientBackground", Qt::MiddleButton, Effect::kNothing},
      {"band", Qt::MiddleButton, Effect::kNothing},
      {"levelIcon", Qt::MiddleButton, Effect::kNothing},
      {"dateSkin", Qt::MiddleButton, Effect::kNothing},
      {"dateLabel", Qt::MiddleButton, Effect::kNothing},
      {"contentLabel", Qt::MiddleButton, Effect::kNothing},
      {"readLaterClock", Qt::MiddleButton, Effect::kNothing},
      {"waitingCount", Qt::MiddleButton, Effect::kNothing},
      {"openArrows", Qt::MiddleButton, Effect::kNothing},
  };
  for (const ClickCase& row : cases) {
    SCOPED_TRACE(std::string(row.piece) + " button " + std::to_string(row.button));
    // A new bar and empty lists for each row, since the click before may have left the bar sliding
    // down or the queue emptied.
    CreateBar();
    RiseWithTwoWaiting();
    Click(row.piece, row.button);

    // Every effect but kNothing sends the bar down. No tick is driven after the click, so a bar
    // that was told to go is still sliding here, and one that was not rests with its heading still
    // up.
    const bool moves = row.effect != Effect::kNothing;
    EXPECT_EQ(bar->Inside().slide.Heading(),
              moves ? BarSlide::Direction::kDown : BarSlide::Direction::kUp);
    EXPECT_EQ(bar->Inside().slide.IsSliding(), moves);
    // A skip leaves both alerts waiting at this point, because the next one is taken only once the
    // bar has gone down. Marking all read empties the queue at once.
    EXPECT_EQ(lists.waiting.Size(), row.effect == Effect::kMarkAllRead ? 0U : 2U);
    EXPECT_EQ(lists.readLater.Size(), row.effect == Effect::kReadLater ? 1U : 0U);
    // The order counts: the link opens before the click cue sounds. The other effects must log
    // nothing at all.
    EXPECT_EQ(outside, row.effect == Effect::kOpenNow
                           ? (OutsideLog{"open http://example.pl/pierwszy", "cue clicker.mp3"})
                           : OutsideLog{});
  }
}

// The date skin and its label keep the plain arrow, although the click table gives them the same
// answers as the band.
TEST_F(ClickTest, TheCursorShowsWhatCanBeClicked) {
  const std::pair<const char*, Qt::CursorShape> cases[] = {
      {"GradientBackground", Qt::PointingHandCursor},
      {"band", Qt::PointingHandCursor},
      {"levelIcon", Qt::PointingHandCursor},
      {"dateSkin", Qt::ArrowCursor},
      {"dateLabel", Qt::ArrowCursor},
      {"contentLabel", Qt::PointingHandCursor},
      {"readLaterClock", Qt::PointingHandCursor},
      {"waitingCount", Qt::PointingHandCursor},
      {"openArrows", Qt::PointingHandCursor},
  };
  for (const auto& [piece, shape] : cases) {
    EXPECT_EQ(Find(piece)->cursor().shape(), shape) << piece;
  }
}

TEST_F(ClickTest, APressThatEndsOffThePieceIsNoClick) {
  RiseWithTwoWaiting();
  auto* arrows = Find("openArrows");
  const QPoint on = PointOn(arrows);
  QTest::mousePress(bar->windowHandle(), Qt::LeftButton, {}, on);
  // The arrows sit at the right end of the 1920 pixel bar, so x = 900 is far off them. Neither the
  // piece pressed nor the one under the release may act.
  QTest::mouseRelease(bar->windowHandle(), Qt::LeftButton, {}, QPoint(900, 20));
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_TRUE(outside.empty());
}

TEST_F(ClickTest, WithoutALinkTheClockAndTheArrowsDoNothing) {
  Queue(1, "Alert bez odnośnika");
  // The second alert keeps something waiting. With an empty queue the clock and the counter are
  // hidden, and PointOn would find no spot on them.
  Queue(1, "Drugi alert bez odnośnika");
  PresentAndRise();
  outside.clear();
  Click("openArrows", Qt::LeftButton);
  Click("readLaterClock", Qt::LeftButton);
  Click("waitingCount", Qt::LeftButton);
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_FALSE(bar->Inside().slide.IsSliding());
  EXPECT_TRUE(lists.readLater.Empty());
  EXPECT_TRUE(outside.empty());
  // The bar still answers clicks: a skip needs no link, so the silence above came from the pieces
  // and not from a dead bar.
  Click("contentLabel", Qt::LeftButton);
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
}

// Both alerts share a title and differ in link and date, so a link looked up by title could come
// from the wrong one.
TEST_F(ClickTest, TheClockAndTheArrowsUseTheLinkOfTheAlertOnShow) {
  lists.waiting.Insert(
      MakeAlert(1, "Ten sam tytuł", "http://example.pl/stary", At(2024, 12, 13, 9, 5)),
      QueueOrder::kArrival);
  lists.waiting.Insert(
      MakeAlert(1, "Ten sam tytuł", "http://example.pl/nowy#kotwica", At(2024, 12, 14, 9, 5)),
      QueueOrder::kArrival);
  PresentAndRise();
  outside.clear();
  EXPECT_EQ(bar->CurrentLink(), "http://example.pl/stary");
  bar->SkipAlert();
  // The first drive takes the bar down, the second brings it up with the newer alert. Its arrival
  // cue is then cleared from the log.
  DriveSlide();
  DriveSlide();
  outside.clear();
  Click("openArrows", Qt::LeftButton);
  // The fragment after # must reach the opener intact.
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/nowy#kotwica", "cue clicker.mp3"}));
}

}  // namespace
}  // namespace tekvino
