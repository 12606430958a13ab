// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CycleOutcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tekvino {
namespace {

using Outcome = Admission::Outcome;
using Status = CycleReport::Status;

const QTime kEnd(10, 15, 30);
// The two failures differ in kind, so a report shows which of them it kept.
const FeedFailure kNotFound{.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = 404};
const FeedFailure kRefused{.kind = FeedFailure::Kind::kConnectionRefused};

TEST(CycleOutcomeTest, ACycleWithoutFailuresReportsTheTimeItEnded) {
  CycleOutcome outcome;
  EXPECT_EQ(outcome.Report(kEnd), (CycleReport{.status = Status::kFetched, .finishedAt = kEnd}));
}

TEST(CycleOutcomeTest, ReportsTheFirstFeedThatFailedWithoutATime) {
  CycleOutcome outcome;
  outcome.FeedFailed(FeedEntry("http://www.example.pl/rss"), kNotFound);
  outcome.FeedFailed(FeedEntry("http://other.example.com/rss"), kRefused);
  EXPECT_EQ(outcome.Report(kEnd), (CycleReport{.status = Status::kFeedFailed,
                                               .failedFeed = QStringLiteral("example: "),
                                               .failure = kNotFound}));
}

// toldDate is checked twice: as what ItemAdmitted() returns for the item, and as the single entry
// of the list taken afterwards. Without a value, both must be empty.
struct AdmittedCase {
  const char* behaviour;
  Admission admission;
  bool queued;
  std::optional<QString> toldDate;
};

class CycleOutcomeAdmittedTest : public testing::TestWithParam<AdmittedCase> {};

TEST_P(CycleOutcomeAdmittedTest, NotesWhatAnItemCameTo) {
  const AdmittedCase& row = GetParam();
  CycleOutcome outcome;
  EXPECT_EQ(outcome.ItemAdmitted(row.admission), row.toldDate) << row.behaviour;
  EXPECT_EQ(outcome.AnyQueued(), row.queued) << row.behaviour;
  EXPECT_EQ(outcome.TakeUnrecognisedDates(),
            row.toldDate ? QStringList{*row.toldDate} : QStringList{})
      << row.behaviour;
}

// Being queued and having an unknown date are independent: the last item is too old to queue, yet
// its date is still told. "\xB3" is "ł" in Windows-1250. The literal is split after it because the
// "ad" that follows are hexadecimal digits too and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Items, CycleOutcomeAdmittedTest,
    testing::Values(AdmittedCase{"queued", {Outcome::kQueued, std::nullopt}, true, std::nullopt},
                    AdmittedCase{"seen", {Outcome::kSeen, std::nullopt}, false, std::nullopt},
                    AdmittedCase{"already waiting",
                                 {Outcome::kAlreadyWaiting, std::nullopt},
                                 false,
                                 std::nullopt},
                    AdmittedCase{"queued with a date no layout knows",
                                 {Outcome::kQueued,
                                  "wczoraj o \xB3"
                                  "adnej porze"},
                                 true,
                                 QString::fromUtf8("wczoraj o ładnej porze")},
                    AdmittedCase{"too old, its date unknown",
                                 {Outcome::kTooOld, "jutro"},
                                 false,
                                 QStringLiteral("jutro")}));

// "jutro" comes twice: ItemAdmitted() returns it both times, but the list holds it once, at its
// first place.
TEST(CycleOutcomeTest, ListsEachUnrecognisedDateOnceAndStartsAfreshWhenCleared) {
  CycleOutcome outcome;
  for (const char* date : {"jutro", "wczoraj", "jutro"}) {
    EXPECT_EQ(outcome.ItemAdmitted({Outcome::kQueued, date}), QString::fromUtf8(date));
  }
  outcome.FeedFailed(FeedEntry("http://www.example.pl/rss"), kNotFound);
  EXPECT_EQ(outcome.TakeUnrecognisedDates(), (QStringList{"jutro", "wczoraj"}));
  // Taking the dates empties the list, so a second take has nothing to give.
  EXPECT_TRUE(outcome.TakeUnrecognisedDates().isEmpty());
  // Clear() must drop both the queued mark and the recorded failure; otherwise the next cycle
  // would report this one's.
  outcome.Clear();
  EXPECT_FALSE(outcome.AnyQueued());
  EXPECT_EQ(outcome.Report(kEnd).status, Status::kFetched);
}

}  // namespace
}  // namespace tekvino
