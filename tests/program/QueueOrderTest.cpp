// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "engine/AlertQueue.h"
#include "engine/Settings.h"
#include "tests/program/GrowingFeed.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

// How far forward the order in force puts an alert: the bar shows the highest rank first.
std::int64_t Rank(const Alert& alert, QueueOrder order) {
  // Compared only with ranks made under the same order, since a level and a count of minutes share
  // no scale. Any order other than kImportanceFirst is treated as newest first.
  if (order == QueueOrder::kImportanceFirst) return alert.level;
  // Seconds are dropped, so alerts published at 10:05:10 and 10:05:50 rank equal and may stand
  // either way round.
  return std::chrono::floor<std::chrono::minutes>(alert.published).time_since_epoch().count();
}

// Two empty bars count as the same, an empty and a filled one do not. Fields such as the age text
// are left out of the comparison.
bool SameAlert(const std::optional<Alert>& left, const std::optional<Alert>& right) {
  return left.has_value() == right.has_value() &&
         (!left || (left->link == right->link && left->published == right->published &&
                    left->level == right->level));
}

// The values index kNames in Name() and are drawn as numbers from 0 to kStepKinds - 1, so a new
// step needs its place in kNames and a higher kStepKinds.
enum class Step {
  kCycleWithNewItems,
  kRecentAlerts,
  kMarkAllRead,
  kNewestFirst,
  kImportanceFirst,
  kSkip,
  kLater,
  kOpen,
};
constexpr int kStepKinds = 8;

const char* Name(Step step) {
  static const char* const kNames[] = {"cycle with new items",
                                       "Pokaż ostatnie alerty",
                                       "Uznaj wszystko za przeczytane",
                                       "newest first",
                                       "importance first",
                                       "skip",
                                       "later",
                                       "open"};
  return kNames[static_cast<int>(step)];
}

// Drives the program through one seeded sequence of steps and checks after each that the
// waiting alerts stand in the order in force and that an alert the bar took was the first of
// them. Returns the steps taken, for the failure message.
class OrderRun {
 public:
  OrderRun(Program& program, GrowingFeed& feed, unsigned seed)
      : program_(program), feed_(feed), random_(seed) {}

  void Run(int steps) {
    // A mismatch found by Check is not fatal, so the remaining steps still run; the seed loop in
    // the test then stops on HasFailure.
    for (int i = 0; i < steps && !testing::Test::HasFatalFailure(); ++i) {
      const auto step = static_cast<Step>(Pick(0, kStepKinds - 1));
      // Logged before the step is taken, so a step that never settles is the last one named in the
      // timeout message.
      log_ += std::string(Name(step)) + "; ";
      // A copy, because the step and the event loop below may replace what the bar holds.
      const std::optional<Alert> before = program_.Inside().bar.Inside().current;
      Take(step);
      // Waits in the event loop until the cycle has ended and the bar has stopped; Check would
      // otherwise read a state still in motion.
      ASSERT_TRUE(QTest::qWaitFor([&] { return Still(); }, 20000)) << log_;
      Check(before);
    }
  }

 private:
  // Both ends are included. Steps and feed items draw from the same generator, so an added draw
  // changes the rest of the sequence for a given seed.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  bool Still() {
    TickerBar& bar = program_.Inside().bar;
    return !program_.Inside().cycle.IsRunning() && !bar.Inside().slide.IsSliding();
  }

  void Take(Step step) {
    TickerBar& bar = program_.Inside().bar;
    // y grows downwards, so a bar at HiddenTop is down even if the widget still counts as visible.
    // Skip, later and open then do nothing but stay in the log.
    const bool barUp = bar.isVisible() && bar.y() < bar.Inside().slide.HiddenTop();
    switch (step) {
      case Step::kCycleWithNewItems:
        // The second number is the age in minutes, here up to 20 hours. Items are added before
        // StartUpdate so that this cycle can find them.
        for (int count = Pick(1, 3); count > 0; --count) feed_.Add(Pick(0, 4), Pick(1, 1200));
        program_.Inside().cycle.StartUpdate();
        break;
      case Step::kRecentAlerts:
        Item(program_.Inside().menu, QString::fromUtf8("Pokaż ostatnie alerty"))->trigger();
        break;
      case Step::kMarkAllRead:
        Item(program_.Inside().menu, "Uznaj wszystko za przeczytane")->trigger();
        break;
      case Step::kNewestFirst:
        Item(program_.Inside().menu, QString::fromUtf8("Najnowsze alerty pokazuj na początku"))
            ->trigger();
        break;
      case Step::kImportanceFirst:
        Item(program_.Inside().menu, QString::fromUtf8("Najważniejsze alerty pokazuj na początku"))
            ->trigger();
        break;
      case Step::kSkip:
        if (barUp) bar.SkipAlert();
        break;
      case Step::kLater:
        if (barUp) bar.SaveForLater();
        break;
      case Step::kOpen:
        if (barUp) bar.OpenNow();
        break;
    }
  }

  void Check(const std::optional<Alert>& before) {
    // Read back from the menu's tick instead of being remembered from the steps, so the check
    // follows what the program itself says is in force.
    const QueueOrder order =
        Item(program_.Inside().menu, QString::fromUtf8("Najważniejsze alerty pokazuj na początku"))
                ->isChecked()
            ? QueueOrder::kImportanceFirst
            : QueueOrder::kNewestFirst;
    const std::vector<Alert>& waiting = program_.Inside().lists.waiting.Entries();
    // The list rises towards its end, where the next alert stands: levels 1, 2, 2, 4 pass, 4
    // before 2 fails. Starting at 1 lets an empty or one-item list through.
    for (std::size_t index = 1; index < waiting.size(); ++index) {
      EXPECT_LE(Rank(waiting[index - 1], order), Rank(waiting[index], order))
          << "waiting alerts " << index - 1 << " and " << index << " out of order after " << log_;
    }
    const std::optional<Alert>& shown = program_.Inside().bar.Inside().current;
    // An alert that stayed on the bar may rank below newer arrivals or follow the former order, so
    // only a freshly taken one is held against the waiting ones.
    if (SameAlert(before, shown) || !shown) return;
    for (const Alert& alert : waiting) {
      EXPECT_GE(Rank(*shown, order), Rank(alert, order))
          << "the bar took " << shown->link << " before " << alert.link << " after " << log_;
    }
  }

  Program& program_;
  GrowingFeed& feed_;
  std::mt19937 random_;
  std::string log_;
};

// A fixed seed here; scripts/queue-order-soak runs many more, longer sequences.
TEST(QueueOrderTest, TheBarAndTheWaitingAlertsFollowTheOrderInForceWhateverTheUserDoes) {
  const char* seeds = std::getenv("TEKVINO_ORDER_SEEDS");
  const char* steps = std::getenv("TEKVINO_ORDER_STEPS");
  // Without the two variables the test runs seed 1 for 30 steps.
  const unsigned seedCount = seeds != nullptr ? std::strtoul(seeds, nullptr, 10) : 1U;
  const int stepCount = steps != nullptr ? std::atoi(steps) : 30;
  const FakeDesktopOpener desktop(0);
  for (unsigned seed = 1; seed <= seedCount && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Feed, folder and program are made anew for each seed, so a failing seed can be run without
    // those before it. The program is declared last and so is destroyed before the folder and feed
    // it uses.
    GrowingFeed feed;
    ProgramFolder folder;
    // Starsze=99 is the value the "Nie pomijaj" item writes, so the age limit does not drop the
    // 20-hour-old items. The run begins with importance first.
    folder.WriteConfig(
        feed.Config("Opoznij=1\nDzwiek=0\nCzas=60\nStarsze=99\nNajpierwWazne=1\nNajpierwNowe=0\n"));
    ProgramInFolder running(folder);
    running.program.Start();
    OrderRun(running.program, feed, seed).Run(stepCount);
  }
}

}  // namespace
}  // namespace tekvino
