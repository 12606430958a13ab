// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "bar/HintController.h"
#include "bar/HintPopup.h"
#include "tests/bar/BarFixture.h"
#include "tests/support/QueuedCalls.h"

namespace tekvino {
namespace {

// Moves a simulated pointer over the pieces of a risen bar and checks which hint appears, where,
// after what delay and when it goes. The fixture raises the bar, looks up its HintController and
// parks the pointer on the bare background, so that each test starts with no hint pending. Tests
// then call PointAt, read PendingDelayMs straight after the move, and wait for the popup. These
// strings are the expected texts, and the content text is shared by three pieces.
const QString kContent =
    "Kliknij treść, aby pominąć ten alert i przejść do kolejnego alertu z kolejki (jeśli są "
    "oczekujące).";
const QString kDate = "Data i godzina powstania tego alertu.";
const QString kClock =
    "Suma nie przeczytanych alertów.\nKliknij zegar, aby otworzyć ten alert w przeglądarce po "
    "zapoznaniu się z pozostałymi oczekującymi alertami.";
const QString kArrows =
    "Kliknij strzałki, aby otworzyć teraz pełną treść tego alertu w przeglądarce.";

class HintTest : public BarTest {
 protected:
  // Two alerts are queued because the one on show does not count as waiting: the second keeps the
  // clock and its count visible. The window has to be exposed before pointer events are sent to
  // it, and the controller can be looked up only once the base class has made the bar.
  void SetUp() override {
    BarTest::SetUp();
    Queue(1, "Alert z podpowiedziami", "http://example.pl/p");
    Queue(1, "Drugi, żeby był zegar", "http://example.pl/q");
    PresentAndRise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    hints = bar->findChild<HintController*>();
    ASSERT_NE(hints, nullptr);
    MoveToBackground();
  }

  // The bare background between the date and the content has no hint.
  void MoveToBackground() { QTest::mouseMove(bar->windowHandle(), QPoint(300, 20)); }

  // Walks along the middle row of the piece until childAt() names the piece itself. Pieces
  // overlap, the content label lying over the band for instance, so the centre of a piece may
  // belong to another one. A piece covered along that whole row fails the test instead of moving
  // the pointer somewhere wrong.
  void PointAt(const char* piece) {
    QWidget* widget = Find(piece);
    for (int x = 0; x < widget->width(); ++x) {
      const QPoint point = widget->mapTo(bar.get(), QPoint(x, widget->height() / 2));
      if (bar->childAt(point) == widget) {
        QTest::mouseMove(bar->windowHandle(), point);
        return;
      }
    }
    ADD_FAILURE() << piece;
  }

  HintController* hints = nullptr;
};

TEST_F(HintTest, EveryPieceShowsItsHintFirstAfter1000MsThenAfter400Ms) {
  const std::pair<const char*, QString> cases[] = {
      {"contentLabel", kContent}, {"levelIcon", kContent}, {"band", kContent},
      {"dateSkin", kDate},        {"dateLabel", kDate},    {"readLaterClock", kClock},
      {"waitingCount", kClock},   {"openArrows", kArrows},
  };
  EXPECT_EQ(hints->PendingDelayMs(), 0);
  bool first = true;
  for (const auto& [piece, text] : cases) {
    PointAt(piece);
    // Read before the wait, while the delay is still running. The pointer goes from piece to piece
    // without touching the background, which is what keeps the later delays short.
    EXPECT_EQ(hints->PendingDelayMs(),
              first ? HintController::kFirstDelayMs : HintController::kNextDelayMs)
        << piece;
    EXPECT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000)) << piece;
    EXPECT_EQ(hints->Popup().Text(), text) << piece;
    first = false;
  }
}

TEST_F(HintTest, AHintStandsAboveItsPieceWithinTheWidthLimitAndGoesAfterSixSeconds) {
  PointAt("contentLabel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
  const QRect popup = hints->Popup().geometry();
  EXPECT_LE(popup.width(), HintPopup::kMaxWidth);
  // The popup and the bar are windows, so both geometries are in screen coordinates, while the
  // label's y() counts from the bar. With the bar's top at 1043 and the label 8 below it, the
  // popup may reach down to 1051.
  EXPECT_LE(popup.bottom(), bar->geometry().top() + Find("contentLabel")->y());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !hints->Popup().isVisible(); },
                              HintController::kHideAfterMs + 2000));
}

TEST_F(HintTest, LeavingThePiecesForTheBackgroundStartsOverWithTheLongDelay) {
  PointAt("contentLabel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
  MoveToBackground();
  // The popup goes during the move itself, but the return to the long delay comes later, so the
  // queued calls have to run before the next piece is pointed at.
  EXPECT_FALSE(hints->Popup().isVisible());
  // Leaving is settled by a call queued behind the pointer's move.
  ASSERT_TRUE(RunQueuedCalls());
  PointAt("openArrows");
  EXPECT_EQ(hints->PendingDelayMs(), HintController::kFirstDelayMs);
}

TEST_F(HintTest, APressHidesTheHint) {
  PointAt("dateLabel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
  // geometry() is relative to the label's parent, and the point is used as one in the bar's
  // window, which holds while the label is a direct child of the bar.
  const QPoint on = Find("dateLabel")->geometry().center();
  QTest::mousePress(bar->windowHandle(), Qt::MiddleButton, {}, on);
  EXPECT_FALSE(hints->Popup().isVisible());
  // QTest remembers a button held down for the rest of the process: a later test's clicks
  // would come with it held.
  QTest::mouseRelease(bar->windowHandle(), Qt::MiddleButton, {}, on);
}

TEST_F(HintTest, SwitchedOffTheHintGoesAndNoneShowsUntilSwitchedOnAgain) {
  PointAt("contentLabel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
  bar->ShowHints(false);
  EXPECT_FALSE(hints->Popup().isVisible());
  EXPECT_EQ(hints->PendingDelayMs(), 0);
  PointAt("openArrows");
  // Zero means that no hint is on its way, so there is no need to wait and see that none appears.
  EXPECT_EQ(hints->PendingDelayMs(), 0);

  bar->ShowHints(true);
  PointAt("dateLabel");
  // Switching off also forgets that a hint was showing: the first one afterwards takes the long
  // delay again.
  EXPECT_EQ(hints->PendingDelayMs(), HintController::kFirstDelayMs);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
}

TEST_F(HintTest, HintsSwitchedOffAtCreationShowNone) {
  settings.showHints = false;
  CreateBar();
  Queue(1, "Alert bez podpowiedzi", "http://example.pl/p");
  PresentAndRise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
  // SetUp found the controller of the earlier bar. The setting is changed before CreateBar, and
  // the new bar has a controller of its own.
  hints = bar->findChild<HintController*>();
  ASSERT_NE(hints, nullptr);
  MoveToBackground();
  PointAt("contentLabel");
  EXPECT_EQ(hints->PendingDelayMs(), 0);
}

}  // namespace
}  // namespace tekvino
