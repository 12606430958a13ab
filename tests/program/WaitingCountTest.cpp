// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/UpdateCycle.h"
#include "bar/GlowLabel.h"
#include "bar/TickerBar.h"
#include "tests/program/GrowingFeed.h"
#include "tests/program/ProgramFixture.h"

namespace tekvino {
namespace {

// The counter beside the clock tells how many alerts wait as soon as a cycle queues them, not
// only when the bar next rises.
TEST(WaitingCountTest, FollowsTheAlertsACycleQueuesWhileTheBarIsUp) {
  GrowingFeed feed;
  const std::string first = feed.NextLink().toStdString();
  feed.Add(1, 10);
  ProgramFolder folder;
  folder.WriteConfig(feed.Config("Opoznij=1\nDzwiek=0\n"));
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  UpdateCycle& cycle = program.Inside().cycle;
  TickerBar& bar = program.Inside().bar;
  QSignalSpy cycles(&cycle, &UpdateCycle::finished);
  const auto* count = bar.findChild<GlowLabel*>("waitingCount");
  ASSERT_NE(count, nullptr);

  cycle.StartUpdate();
  ASSERT_TRUE(cycles.wait(10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 10000));
  EXPECT_FALSE(count->isVisible());

  for (int item = 0; item < 11; ++item) feed.Add(2, 5);
  cycle.StartUpdate();
  ASSERT_TRUE(cycles.wait(10000));
  EXPECT_TRUE(RestsShown(bar));
  ASSERT_NE(bar.UnreadAlert(), nullptr);
  EXPECT_EQ(bar.UnreadAlert()->link, first);
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(count->Text(), "11");
}

}  // namespace
}  // namespace tekvino
