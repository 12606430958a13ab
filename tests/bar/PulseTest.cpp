// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "bar/GradientBackground.h"
#include "engine/AgeText.h"
#include "tests/bar/BarFixture.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Drives the background pulse by calling OnPulseTick directly, so that long runs need no real
// time, and watches what it changes: the gradient's shift, the timer interval and, on certain
// ticks, the age in the content text. Presenting an alert starts the pulse from a shift of -100.
// The refresh of the age is counted in passes of the shift through -40, so its timing follows from
// the shape of the pulse. Tests set the fake clock before a refresh is due and compare the content
// with Expected.
class PulseTest : public BarTest {
 protected:
  QString Content() { return Find<GlowLabel>("contentLabel")->Text(); }
  QString Expected(const Alert& alert, int minutes) {
    // Alerts hold their text in Windows-1250, so the parts are joined in that encoding and
    // converted once for Qt.
    return QString::fromStdString(Utf8(alert.label + alert.title + AgeText(minutes)));
  }
};

struct PulseCase {
  int tick;
  int shift;
  int intervalMs;
};

// From -100 the shift climbs by 1 per tick and reaches 36 on tick 136. It then falls by 21 six
// times, 36 - 126 = -90, on ticks 137 to 142. Later pulses begin at -90, not -100, so they take
// 126 + 6 = 132 ticks: -90 returns on tick 274.
TEST_F(PulseTest, ClimbsSlowlyThenDropsInSixFastTicks) {
  Queue(1, "Pulsujące tło paska");
  bar->PresentIfIdle();
  auto* gradient = Find<GradientBackground>("GradientBackground");
  ASSERT_EQ(gradient->Shift(), -100);

  const PulseCase cases[] = {
      {1, -99, 60},   {60, -40, 60},  {136, 36, 60},  {137, 15, 20},  {138, -6, 20},
      {139, -27, 20}, {140, -48, 20}, {141, -69, 20}, {142, -90, 20}, {143, -89, 60},
      {268, 36, 60},  {269, 15, 20},  {274, -90, 20}, {275, -89, 60},
  };
  int tick = 0;
  for (const PulseCase& row : cases) {
    // The rows share one run, so their ticks must ascend.
    while (tick < row.tick) {
      bar->Inside().pulse.OnPulseTick();
      ++tick;
    }
    EXPECT_EQ(gradient->Shift(), row.shift) << "tick " << row.tick;
    EXPECT_EQ(bar->Inside().pulse.IntervalMs(), row.intervalMs) << "tick " << row.tick;
  }
}

// The shift stands at -40 once per pulse of 132 ticks, the first time on the 60th tick; the
// age is refreshed at the 4th such pass and then at every 8th.
TEST_F(PulseTest, RefreshesTheAgeAtTheFourthPassAndThenEveryEighth) {
  Queue(1, "Odświeżany wiek alertu");
  bar->PresentIfIdle();
  const DateTime published = bar->Inside().current->published;
  std::vector<int> refreshes;
  QString shown = Content();
  // The passes come on ticks 60, 192, 324 and 456, and eight pulses are 1056 ticks, giving 1512
  // and 2568. The loop ends well before the next refresh, due on 3624.
  for (int tick = 1; tick <= 2700; ++tick) {
    // A minute older at every tick.
    clock.Set(published + std::chrono::minutes{tick} + std::chrono::seconds{30});
    bar->Inside().pulse.OnPulseTick();
    if (Content() != shown) {
      refreshes.push_back(tick);
      shown = Content();
      EXPECT_EQ(shown, Expected(*bar->Inside().current, tick)) << "tick " << tick;
    }
  }
  EXPECT_EQ(refreshes, (std::vector<int>{456, 1512, 2568}));
}

TEST_F(PulseTest, EveryRiseStartsTheCountAgain) {
  Queue(1, "Pierwszy");
  Queue(1, "Drugi");
  bar->PresentIfIdle();
  // By tick 400 three passes have gone by. Were the count carried over, the second alert would be
  // refreshed at its first pass, on tick 60, and not on tick 456.
  for (int tick = 0; tick < 400; ++tick) bar->Inside().pulse.OnPulseTick();
  bar->SkipAlert();
  DriveSlide();  // down; the second alert is dressed and rises
  ASSERT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kUp);
  // Three days are added before the ticks, so a refresh that came too early would change the text.
  clock.Set(bar->Inside().current->published + std::chrono::days{3} + std::chrono::seconds{30});
  const QString before = Content();
  for (int tick = 0; tick < 455; ++tick) bar->Inside().pulse.OnPulseTick();
  EXPECT_EQ(Content(), before);
  bar->Inside().pulse.OnPulseTick();
  EXPECT_EQ(Content(), Expected(*bar->Inside().current, 3 * 1440));
}

struct AgeCase {
  const char* title;  // UTF-8
  DateTime published;
  DateTime now;
  int minutes;
};

// The age is the distance between the two times in whole minutes, whichever comes first: 9:05
// against 8:04:30 is 60.5 minutes apart and counts as 60. The Sylwester row crosses midnight and
// the year.
TEST_F(PulseTest, TheRefreshRebuildsTheContentFromTheAlertsOwnTime) {
  const AgeCase cases[] = {
      {"Zwykły tytuł", At(2024, 12, 14, 9, 5), At(2024, 12, 14, 10, 5, 30), 60},
      {"Tytuł   z trzema spacjami zostaje cały", At(2024, 12, 14, 9, 5),
       At(2024, 12, 14, 9, 50, 30), 45},
      {"Sylwester", At(2024, 12, 31, 23, 50), At(2025, 1, 1, 0, 20, 30), 30},
      {"Zegar cofnięty", At(2024, 12, 14, 9, 5), At(2024, 12, 14, 8, 4, 30), 60},
  };
  for (const AgeCase& row : cases) {
    CreateBar();
    lists.waiting.Insert(MakeAlert(1, row.title, "http://example.pl/a", row.published),
                         QueueOrder::kArrival);
    bar->PresentIfIdle();
    // Set after the alert is dressed, so the age compared below is the one the refresh put in.
    clock.Set(row.now);
    for (int tick = 0; tick < 456; ++tick) bar->Inside().pulse.OnPulseTick();
    EXPECT_EQ(Content(), Expected(*bar->Inside().current, row.minutes)) << row.title;
    // The refresh changes the label's text and must leave the alert's own title as it was.
    EXPECT_EQ(bar->Inside().current->title, Win1250(row.title));
  }
}

}  // namespace
}  // namespace tekvino
