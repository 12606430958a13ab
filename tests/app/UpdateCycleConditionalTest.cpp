// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

// Runs cycles against feeds that carry validators and tells from the arrived bodies whether a feed
// was sent again or answered as unchanged. One feed has only an entity tag and the other only a
// modification date, so each kind of conditional request is tested by itself.
class ConditionalCycleTest : public CycleTest {
 protected:
  void ServeValidatedFeeds() {
    feeds_.Serve({"/tagged", FeedResponse("utf8.xml").Validated("\"utf8-1\"", {})});
    feeds_.Serve({"/dated", FeedResponse("windows_1250.xml", "text/xml; charset=windows-1250")
                                .Validated({}, "Fri, 01 Mar 2024 10:00:00 GMT")});
    AddFeed("{http}/tagged");
    AddFeed("{http}/dated");
  }

  // Counts over all the cycles of a test, so a cycle that moves nothing leaves the number as it
  // was. An answer without a body adds nothing.
  std::size_t BodiesMoved() const {
    std::size_t moved = 0;
    for (const QByteArray& body : arrivedBodies_) moved += body.isEmpty() ? 0 : 1;
    return moved;
  }
};

TEST_F(ConditionalCycleTest, SecondCycleAgainstUnchangedFeedsMovesNoBodies) {
  ServeValidatedFeeds();
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(TakeShown().size(), 4U);
  ASSERT_EQ(BodiesMoved(), 2U);

  ASSERT_TRUE(RunCycle());

  // Still the two bodies of the first cycle, although each feed was asked a second time. An
  // unchanged feed counts as fetched, not as failed.
  EXPECT_EQ(BodiesMoved(), 2U);
  EXPECT_EQ(feeds_.RequestCount("/tagged"), 2);
  EXPECT_EQ(feeds_.RequestCount("/dated"), 2);
  EXPECT_TRUE(TakeShown().empty());
  EXPECT_TRUE(failedFeeds_.empty());
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFetched);
}

TEST_F(ConditionalCycleTest, WholeCycleAfterForgettingSeenItemsShowsThemAgain) {
  ServeValidatedFeeds();
  ASSERT_TRUE(RunCycle());
  TakeShown();
  // Without this the items would be turned away as already seen, even though their bodies arrive
  // again.
  lists_.seen.Clear();

  // WaitForCycles takes the total of finished cycles, so the count is read before the start.
  const int before = finishedCycles_;
  cycle_.StartWholeUpdate();
  ASSERT_TRUE(WaitForCycles(before + 1));

  EXPECT_EQ(BodiesMoved(), 4U);
  EXPECT_EQ(TakeShown().size(), 4U);
  EXPECT_FALSE(feeds_.Requests("/tagged").constLast().headers.contains("if-none-match"));
  EXPECT_FALSE(feeds_.Requests("/dated").constLast().headers.contains("if-modified-since"));

  // Only that one cycle asks whole.
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(BodiesMoved(), 4U);
}

TEST_F(ConditionalCycleTest, FeedWhoseServerAskedToWaitFailsUntilThen) {
  feeds_.Serve({"/busy", TestResponse::Status(503).WithHeader("Retry-After", "3600")});
  feeds_.Serve({"/feed", FeedResponse("utf8.xml")});
  AddFeed("{http}/busy");
  AddFeed("{http}/feed");

  ASSERT_TRUE(RunCycle());
  ASSERT_TRUE(RunCycle());

  // The second cycle does not ask the busy server again, yet it reports the feed as failed with
  // the same time to ask again. The other feed is asked in both cycles.
  EXPECT_EQ(feeds_.RequestCount("/busy"), 1);
  EXPECT_EQ(feeds_.RequestCount("/feed"), 2);
  ASSERT_EQ(failures_.size(), 2U);
  EXPECT_EQ(failures_[0].kind, FeedFailure::Kind::kAskedToWait);
  EXPECT_EQ(failures_[1].kind, FeedFailure::Kind::kAskedToWait);
  EXPECT_EQ(failures_[1].askAgainAt, failures_[0].askAgainAt);
  EXPECT_EQ(TakeShownDescribed(), kUtf8Alerts);
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFeedFailed);
}

}  // namespace
}  // namespace tekvino
