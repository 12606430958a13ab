// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeenItems.h"

#include <gtest/gtest.h>

#include "tests/engine/SeenExpiryCases.h"
#include "tests/support/TestDates.h"

namespace tekvino {
namespace {

// Feeds a single link to a seen list, lets the list forget at a fixed time and asks whether the
// link is still held. The shared expiry rows cover both sides of the limit, and a separate test
// shows that a later meeting restarts the count.
class SeenExpiryTest : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(SeenExpiryTest, ALinkUnmetForElevenDaysIsForgotten) {
  SeenItems seen;
  seen.Add("http://example.pl/1", GetParam().lastMet);
  seen.ForgetLongUnmet(kExpiryNow);
  EXPECT_EQ(seen.Contains("http://example.pl/1"), GetParam().kept) << GetParam().behaviour;
}

INSTANTIATE_TEST_SUITE_P(Ages, SeenExpiryTest, ::testing::ValuesIn(kExpiryCases));

TEST(SeenItemsTest, MeetingALinkAgainKeepsItAnotherElevenDays) {
  SeenItems seen;
  seen.Add("http://example.pl/1", At(2026, 12, 1, 10, 0));
  EXPECT_TRUE(seen.MeetAgain("http://example.pl/1", At(2026, 12, 10, 10, 0)));
  // An unknown link answers false and is not added by the question.
  EXPECT_FALSE(seen.MeetAgain("http://example.pl/2", At(2026, 12, 10, 10, 0)));
  seen.ForgetLongUnmet(At(2026, 12, 20, 10, 0));
  EXPECT_TRUE(seen.Contains("http://example.pl/1"));
  EXPECT_FALSE(seen.Contains("http://example.pl/2"));
  // One minute past eleven days from the second meeting on 10 December.
  seen.ForgetLongUnmet(At(2026, 12, 21, 10, 1));
  EXPECT_FALSE(seen.Contains("http://example.pl/1"));
}

}  // namespace
}  // namespace tekvino
