// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RetryAfter.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

#include "common/FeedFailureInEnglish.h"

namespace tekvino {
namespace {

// Checks how ReadRetryAfter turns a header value into the moment a wait ends, and how that moment
// is worded once AskedToWait has made a failure of it. The current time is passed in as an
// argument, so every expected value is exact.
const QDateTime kNow(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC);

struct RetryAfterCase {
  const char* value;
  std::optional<QDateTime> expected;
};

class RetryAfterTest : public testing::TestWithParam<RetryAfterCase> {};

TEST_P(RetryAfterTest, NamesTheMomentCappedAtADay) {
  EXPECT_EQ(ReadRetryAfter(GetParam().value, kNow), GetParam().expected) << GetParam().value;
}

// 13:30 is 5400 seconds after kNow, while 16 March lies two days ahead and is cut to one. Zero,
// negative numbers, past dates and unreadable text all give no moment; blanks around a number do
// not matter.
INSTANTIATE_TEST_SUITE_P(
    Values, RetryAfterTest,
    testing::Values(RetryAfterCase{"120", kNow.addSecs(120)},
                    RetryAfterCase{" 3600 ", kNow.addSecs(3600)},
                    RetryAfterCase{"86400", kNow.addSecs(86400)},
                    RetryAfterCase{"999999", kNow.addSecs(86400)},
                    RetryAfterCase{"0", std::nullopt}, RetryAfterCase{"-5", std::nullopt},
                    RetryAfterCase{"Fri, 14 Mar 2025 13:30:00 GMT", kNow.addSecs(5400)},
                    RetryAfterCase{"Sun, 16 Mar 2025 12:00:00 GMT", kNow.addSecs(86400)},
                    RetryAfterCase{"Fri, 14 Mar 2025 11:00:00 GMT", std::nullopt},
                    RetryAfterCase{"soon", std::nullopt}, RetryAfterCase{"", std::nullopt}));

// The tests run in Warsaw time. tekvino-cli's words for the wait.
TEST(AskedToWaitTest, NamesTheLocalHourAndMinuteOfToday) {
  // 125 minutes after 14:00 UTC is 16:05 UTC, and Warsaw is one hour ahead in December: 17:05.
  const QDateTime now(QDate(2026, 12, 17), QTime(14, 0), Qt::UTC);
  EXPECT_EQ(DescribeFeedFailureInEnglish(AskedToWait(now.addSecs(125 * 60), now)),
            "server asked to wait until 17:05");
}

TEST(AskedToWaitTest, NamesTheDayOfAWaitPastToday) {
  // This is 16:18 in Warsaw. A full day later the clock shows the same time, so without the day
  // the text would be ambiguous.
  const QDateTime now(QDate(2026, 12, 17), QTime(15, 18), Qt::UTC);
  EXPECT_EQ(DescribeFeedFailureInEnglish(AskedToWait(now.addSecs(24 * 60 * 60), now)),
            "server asked to wait until 18.12 16:18");
  // Nine hours later it is 01:18 on the 18th in Warsaw: the day is named once local midnight is
  // passed, even if the wait is shorter than a day.
  EXPECT_EQ(DescribeFeedFailureInEnglish(AskedToWait(now.addSecs(9 * 60 * 60), now)),
            "server asked to wait until 18.12 01:18");
}

}  // namespace
}  // namespace tekvino
