// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

using SlideTest = BarTest;

// The bar travels from 1081, one pixel below the 1080 screen, to 1080 - 37 = 1043. The expected
// positions fit a step of an eighth of the distance left, rounded down but at least 1: 38 / 8
// gives 4, so 1077, then 34 / 8 gives 4 again, so 1073. The last tick moves nothing: it finds the
// bar at its target and ends the slide.
TEST_F(SlideTest, RisesFromBelowTheScreenIn23MovesAndArrivesOnThe24thTick) {
  Queue(2, "Awaria sieci energetycznej w centrum");
  bar->PresentIfIdle();
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_TRUE(bar->Inside().slide.IsSliding());
  EXPECT_TRUE(bar->Inside().pulse.IsRunning());
  EXPECT_EQ(bar->Inside().slide.Target(), 1043);

  std::vector<int> tops;
  int tick = 0;
  // The limit of 100 turns a slide that never ends into a failure instead of a hang.
  while (bar->Inside().slide.IsSliding() && tick < 100) {
    bar->Inside().slide.OnSlideTick();
    ++tick;
    // The arriving tick is left out because sliding is over by then, which is why there are 23
    // positions for 24 ticks.
    if (bar->Inside().slide.IsSliding()) tops.push_back(bar->y());
  }
  const std::vector<int> expected = {1077, 1073, 1070, 1067, 1064, 1062, 1060, 1058,
                                     1057, 1056, 1055, 1054, 1053, 1052, 1051, 1050,
                                     1049, 1048, 1047, 1046, 1045, 1044, 1043};
  EXPECT_EQ(tops, expected);
  EXPECT_EQ(tick, 24);
  EXPECT_EQ(bar->y(), 1043);
  EXPECT_TRUE(bar->Inside().pulse.IsRunning());
  EXPECT_EQ(outside, OutsideLog{"cue alert2.mp3"});
}

// Visibility takes over the part of the hidden position: the bar appears when it starts to rise
// and disappears once it is down. The slide still runs to HiddenTop, so the position means the
// same in both modes.
TEST_F(SlideTest, WhereNoWindowMayStandBelowTheScreenTheBarIsHiddenInstead) {
  screen.standsBelowScreen = false;
  CreateBar();
  EXPECT_FALSE(bar->isVisible());

  Queue(1, "Komunikat dla mieszkańców");
  bar->PresentIfIdle();
  EXPECT_TRUE(bar->isVisible());
  DriveSlide();
  bar->SkipAlert();
  DriveSlide();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(bar->y(), bar->Inside().slide.HiddenTop());
}

TEST_F(SlideTest, RestsOnTheBottomEdgeOfTheWorkAreaWherePanelsStand) {
  const std::pair<QRect, int> cases[] = {
      {QRect(0, 40, 1920, 1040), 1043},  // a panel along the top
      {QRect(0, 0, 1920, 1040), 1003},   // a taskbar along the bottom
      {QRect(0, 28, 1920, 1012), 1003},  // both
  };
  // The target is the bottom of the work area less the bar's height of 37: 28 + 1012 - 37 = 1003.
  // The area's top matters only through that sum.
  for (const auto& [workArea, shownTop] : cases) {
    screen.workArea = workArea;
    CreateBar();
    Queue(1, "Komunikat dla mieszkańców");
    bar->PresentIfIdle();
    EXPECT_EQ(bar->Inside().slide.Target(), shownTop);
    DriveSlide();
    EXPECT_EQ(bar->y(), shownTop);
  }
}

TEST_F(SlideTest, ArrivalSpansTheWorkAreaAgain) {
  Queue(1, "Komunikat dla mieszkańców");
  bar->PresentIfIdle();
  // Narrowed after the rise has begun, so the new width can come only from the area being read
  // again on arrival. The pieces are placed for it as well, as the arrows show.
  screen.workArea = QRect(0, 0, 1600, 1080);
  DriveSlide();
  EXPECT_EQ(bar->geometry(), QRect(0, 1043, 1600, 37));
  EXPECT_EQ(Find("openArrows")->x(), 1600 - kArrowsSkin.width());
}

TEST_F(SlideTest, GoesDownWhenActedOnAndBringsUpTheNextAlert) {
  Queue(1, "Pierwszy alert z kolejki");
  Queue(3, "Drugi alert z kolejki");
  PresentAndRise();
  outside.clear();

  bar->SkipAlert();
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_FALSE(bar->Inside().pulse.IsRunning());
  EXPECT_EQ(bar->Inside().slide.Target(), 1081);
  // DriveSlide stops at the arrival below the screen although the next rise has already begun, so
  // one call covers one journey. The distance is 38 both ways, hence 24 ticks again.
  EXPECT_EQ(DriveSlide(), 24);
  // Arrived below the screen: the next alert is dressed and rises at once.
  EXPECT_EQ(bar->y(), 1081);
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_TRUE(bar->Inside().slide.IsSliding());
  EXPECT_EQ(bar->Inside().current->level, 3);
  EXPECT_TRUE(lists.waiting.Empty());
  DriveSlide();
  EXPECT_EQ(outside, OutsideLog{"cue alert3.mp3"});

  bar->SkipAlert();
  // Nothing waits now, so the bar stays down, and its heading still tells the last direction.
  DriveSlide();
  EXPECT_EQ(bar->y(), 1081);
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_FALSE(bar->Inside().slide.IsSliding());
  EXPECT_FALSE(bar->Inside().pulse.IsRunning());
}

TEST_F(SlideTest, AClickOnTheRisingBarSendsItBackDown) {
  Queue(1, "Alert, który wraca w dół");
  bar->PresentIfIdle();
  // Five ticks bring the bar to 1064, well short of 1043.
  for (int tick = 0; tick < 5; ++tick) bar->Inside().slide.OnSlideTick();
  ASSERT_LT(bar->y(), 1081);
  bar->SkipAlert();
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_FALSE(bar->Inside().pulse.IsRunning());
  EXPECT_EQ(bar->Inside().slide.Target(), 1081);
  DriveSlide();
  EXPECT_EQ(bar->y(), 1081);
  EXPECT_TRUE(outside.empty());  // no arrival at the top, no cue
}

// The second click comes while the bar is already going down. It must neither turn the bar round
// nor move the target.
TEST_F(SlideTest, SendingItDownAgainKeepsTheTarget) {
  Queue(1, "Alert wysłany w dół dwa razy");
  PresentAndRise();
  bar->SkipAlert();
  bar->Inside().slide.OnSlideTick();
  bar->SkipAlert();
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_EQ(bar->Inside().slide.Target(), 1081);
  DriveSlide();
  EXPECT_EQ(bar->y(), 1081);
}

TEST_F(SlideTest, PresentingTakesNothingWhileTheBarIsUpOrMoving) {
  Queue(1, "Pierwszy");
  bar->PresentIfIdle();
  Queue(2, "Drugi, czeka na swoją kolej");
  // The alert would be lost to the user if it replaced the one on the bar, so it stays in the
  // queue until the bar is down.
  bar->PresentIfIdle();  // rising
  EXPECT_EQ(lists.waiting.Size(), 1U);
  DriveSlide();
  bar->PresentIfIdle();  // shown
  EXPECT_EQ(lists.waiting.Size(), 1U);
  EXPECT_EQ(bar->Inside().current->level, 1);
}

// The alert shown last stays current after the bar has gone down, so it can rise again with its
// text and its level's cue. The clock and the count are hidden because none waits.
TEST_F(SlideTest, PresentingAnEmptyQueueRaisesTheAlertShownLast) {
  Queue(4, "Ostatni pokazany alert");
  PresentAndRise();
  bar->SkipAlert();
  DriveSlide();
  outside.clear();

  bar->PresentIfIdle();
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  DriveSlide();
  EXPECT_EQ(bar->y(), 1043);
  EXPECT_NE(Find<GlowLabel>("contentLabel")->Text().indexOf("Ostatni pokazany alert"), -1);
  EXPECT_FALSE(Find("readLaterClock")->isVisible());
  EXPECT_FALSE(Find("waitingCount")->isVisible());
  EXPECT_EQ(outside, OutsideLog{"cue alert4.mp3"});
}

TEST_F(SlideTest, MarkingAllReadWhileHiddenRaisesTheLastAlertWithoutTheClock) {
  Queue(0, "Informacja pokazana wcześniej");
  PresentAndRise();
  bar->SkipAlert();
  DriveSlide();
  Queue(2, "Czeka, ale zostanie uznany za przeczytany");
  outside.clear();

  // The queue is emptied before the bar is raised. Otherwise the level 2 alert would come up, with
  // its own cue, instead of the level 0 one shown before.
  bar->MarkAllRead();
  EXPECT_TRUE(lists.waiting.Empty());
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_FALSE(Find("readLaterClock")->isVisible());
  DriveSlide();
  EXPECT_EQ(outside, OutsideLog{"cue alert0.mp3"});
}

// The alert on show counts as waiting until the user acts on it: what the program keeps when
// it ends.
TEST_F(SlideTest, TheAlertOnShowIsUnreadUntilTheUserActsOnIt) {
  Queue(1, "Pierwszy");
  Queue(2, "Drugi");
  EXPECT_EQ(bar->UnreadAlert(), nullptr);
  PresentAndRise();
  ASSERT_NE(bar->UnreadAlert(), nullptr);
  EXPECT_EQ(bar->UnreadAlert()->title, "Pierwszy");

  bar->SkipAlert();
  // Checked before the slide: the alert counts as read from the click on, not from the moment the
  // bar is down.
  EXPECT_EQ(bar->UnreadAlert(), nullptr);
  DriveSlide();
  ASSERT_NE(bar->UnreadAlert(), nullptr) << "the next alert came up";
  EXPECT_EQ(bar->UnreadAlert()->title, "Drugi");

  // Covers the alert on the bar as well as those in the queue.
  bar->MarkAllRead();
  EXPECT_EQ(bar->UnreadAlert(), nullptr);
}

// A resize in mid-descent puts the bar at its final hidden top at once, instead of leaving it part
// way. A bar that is up keeps its shown position through a resize.
TEST_F(SlideTest, ResizingPutsAGoingDownBarBackAtTheHiddenPosition) {
  Queue(1, "Alert w drodze na dół");
  PresentAndRise();
  bar->SkipAlert();
  for (int tick = 0; tick < 5; ++tick) bar->Inside().slide.OnSlideTick();
  ASSERT_LT(bar->y(), 1081);
  bar->resize(1280, 37);
  EXPECT_EQ(bar->y(), 1081);
}

}  // namespace
}  // namespace tekvino
