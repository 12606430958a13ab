// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AlertQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "tests/support/TestDates.h"

namespace tekvino {
namespace {

// Checks where AlertQueue places an alert under each QueueOrder, what Reorder does to waiting
// alerts, and when a link is refused. Index 0 is the far end of the queue, and TakeNext takes from
// the highest index, so lists by index read in the reverse of show order. A taken alert still
// blocks its link until ReleaseShown. The link made here comes from the title, so alerts in one
// test need different titles unless a refusal is wanted.
Alert MakeAlert(std::string title, std::uint8_t level,
                DateTime published = At(2012, 12, 14, 9, 0)) {
  Alert alert;
  alert.published = published;
  alert.dateText = FormatAlertDate(published);
  alert.label = "example: ";
  alert.title = std::move(title);
  alert.ageText = "   (teraz)";
  alert.level = level;
  alert.link = "http://example.pl/" + alert.title;
  return alert;
}

// Leaves the queue as it is. The last title in the list is the one to be shown next.
std::vector<std::string> TitlesByIndex(const AlertQueue& queue) {
  std::vector<std::string> titles;
  for (const Alert& alert : queue.Entries()) titles.push_back(alert.title);
  return titles;
}

// Empties the queue while reading it, so it has to be the last step of a test.
std::vector<std::string> TitlesAsShown(AlertQueue& queue) {
  std::vector<std::string> titles;
  while (auto alert = queue.TakeNext()) titles.push_back(alert->title);
  return titles;
}

// Levels in waiting must differ from each other: two equal ones would get the same title, hence
// the same link, and the second would not be queued.
struct ImportanceFirstCase {
  const char* behaviour;
  std::vector<std::uint8_t> waiting;  // inserted in this order, importance first
  std::uint8_t inserted;
  std::vector<std::string> expectedByIndex;  // titles are "L<level>", the new one "new"
};

class ImportanceFirstTest : public ::testing::TestWithParam<ImportanceFirstCase> {};

// The waiting alerts go in through the same Insert, so the starting layout is sorted too: 0, 4, 2
// stand as L0, L2, L4 before the 9 goes on top.
TEST_P(ImportanceFirstTest, InsertsAboveEveryLowerOrEqualLevel) {
  const ImportanceFirstCase& row = GetParam();
  AlertQueue queue;
  for (std::uint8_t level : row.waiting) {
    queue.Insert(MakeAlert("L" + std::to_string(level), level), QueueOrder::kImportanceFirst);
  }
  queue.Insert(MakeAlert("new", row.inserted), QueueOrder::kImportanceFirst);
  EXPECT_EQ(TitlesByIndex(queue), row.expectedByIndex) << row.behaviour;
}

// A tie goes to the newcomer: level 3 put into L1, L3 lands at the highest index and is shown
// before the L3 that waited longer.
INSTANTIATE_TEST_SUITE_P(
    Levels, ImportanceFirstTest,
    ::testing::Values(
        ImportanceFirstCase{"into an empty queue", {}, 2, {"new"}},
        ImportanceFirstCase{"between a lower and a higher level", {1, 3}, 2, {"L1", "new", "L3"}},
        ImportanceFirstCase{
            "equal level goes above the waiting one", {1, 3}, 3, {"L1", "L3", "new"}},
        ImportanceFirstCase{"lowest level goes to the far end", {1, 3}, 0, {"new", "L1", "L3"}},
        ImportanceFirstCase{"below every higher level", {3, 4}, 1, {"new", "L3", "L4"}},
        ImportanceFirstCase{"level 9 ranks above 4", {0, 4, 2}, 9, {"L0", "L2", "L4", "new"}},
        ImportanceFirstCase{"level 4 ranks below a waiting 9", {9}, 4, {"new", "L9"}}));

// Dates in waiting may repeat, because titles, and with them links, are numbered by position and
// not made from the date.
struct NewestFirstCase {
  const char* behaviour;
  std::vector<DateTime> waiting;  // inserted in this order, newest first
  DateTime inserted;
  std::vector<std::string> expectedByIndex;  // titles are "w<i>" by waiting order, "new"
};

class NewestFirstTest : public ::testing::TestWithParam<NewestFirstCase> {};

// All alerts here have level 0, so the date alone decides. Ties go the other way than under
// importance: a newcomer of the same minute is shown after the one already waiting.
TEST_P(NewestFirstTest, InsertsAboveEveryOlderMinute) {
  const NewestFirstCase& row = GetParam();
  AlertQueue queue;
  for (std::size_t i = 0; i < row.waiting.size(); ++i) {
    queue.Insert(MakeAlert("w" + std::to_string(i), 0, row.waiting[i]), QueueOrder::kNewestFirst);
  }
  queue.Insert(MakeAlert("new", 0, row.inserted), QueueOrder::kNewestFirst);
  EXPECT_EQ(TitlesByIndex(queue), row.expectedByIndex) << row.behaviour;
}

// Dates are compared down to the minute: 10:00:10 and 10:00:50 tie, so the later one still goes
// below. The last rows need month and year to count: 5 March 2013 at 9:00 would look older than 5
// March 2012 at 10:00 if the year were left out.
INSTANTIATE_TEST_SUITE_P(
    Dates, NewestFirstTest,
    ::testing::Values(NewestFirstCase{"into an empty queue", {}, At(2012, 12, 14, 9, 30), {"new"}},
                      NewestFirstCase{"between an older and a newer alert",
                                      {At(2012, 12, 14, 9, 5), At(2012, 12, 14, 10, 0)},
                                      At(2012, 12, 14, 9, 30),
                                      {"w0", "new", "w1"}},
                      NewestFirstCase{
                          "same minute goes below the waiting one, which is shown first",
                          {At(2012, 12, 14, 9, 5), At(2012, 12, 14, 10, 0)},
                          At(2012, 12, 14, 10, 0),
                          {"w0", "new", "w1"}},
                      NewestFirstCase{"seconds do not make a minute newer",
                                      {At(2012, 12, 14, 10, 0, 10)},
                                      At(2012, 12, 14, 10, 0, 50),
                                      {"new", "w0"}},
                      NewestFirstCase{"older than every waiting alert goes to the far end",
                                      {At(2012, 12, 14, 9, 5), At(2012, 12, 14, 10, 0)},
                                      At(2012, 12, 14, 8, 0),
                                      {"new", "w0", "w1"}},
                      NewestFirstCase{"1 December is newer than 30 November",
                                      {At(2012, 11, 30, 10, 0)},
                                      At(2012, 12, 1, 9, 0),
                                      {"w0", "new"}},
                      NewestFirstCase{"30 November is older than a waiting 1 December",
                                      {At(2012, 12, 1, 9, 0)},
                                      At(2012, 11, 30, 10, 0),
                                      {"new", "w0"}},
                      NewestFirstCase{"New Year's morning is newer than New Year's Eve",
                                      {At(2012, 12, 31, 23, 59)},
                                      At(2013, 1, 1, 0, 1),
                                      {"w0", "new"}},
                      NewestFirstCase{"the same day a year later is newer",
                                      {At(2012, 3, 5, 10, 0)},
                                      At(2013, 3, 5, 9, 0),
                                      {"w0", "new"}}));

// Levels and dates disagree with the arrival order on purpose: importance would show B, A, C and
// newest first C, A, B.
TEST(ArrivalOrderTest, ShowsAlertsInTheOrderTheyCame) {
  AlertQueue queue;
  queue.Insert(MakeAlert("A", 1, At(2012, 12, 14, 10, 0)), QueueOrder::kArrival);
  queue.Insert(MakeAlert("B", 4, At(2012, 12, 14, 8, 0)), QueueOrder::kArrival);
  queue.Insert(MakeAlert("C", 0, At(2012, 12, 14, 12, 0)), QueueOrder::kArrival);
  EXPECT_EQ(TitlesAsShown(queue), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(AlertQueueTest, ShowsHighestLevelFirstAndEqualLevelsLastInsertedFirst) {
  AlertQueue queue;
  for (const char* title : {"a1", "b3", "c2", "d3", "e9", "f0"}) {
    // The second character of the title is the level, so the expected list can be read without a
    // table. Of the two alerts at level 3, d3 came later and is shown first.
    const auto level = static_cast<std::uint8_t>(title[1] - '0');
    queue.Insert(MakeAlert(title, level), QueueOrder::kImportanceFirst);
  }
  EXPECT_EQ(TitlesAsShown(queue), (std::vector<std::string>{"e9", "d3", "b3", "c2", "a1", "f0"}));
}

// Insert places only the newcomer. "mid" at level 2 goes above "new" at level 0 and stays there,
// although "old" at level 4 lies further from being shown. Sorting the waiting alerts is left to
// Reorder.
TEST(AlertQueueTest, ChangingTheOrderKeepsWaitingAlertsWhereTheyAre) {
  AlertQueue queue;
  queue.Insert(MakeAlert("old", 4, At(2012, 12, 14, 8, 0)), QueueOrder::kNewestFirst);
  queue.Insert(MakeAlert("new", 0, At(2012, 12, 14, 9, 0)), QueueOrder::kNewestFirst);
  queue.Insert(MakeAlert("mid", 2, At(2012, 12, 14, 8, 30)), QueueOrder::kImportanceFirst);
  EXPECT_EQ(TitlesByIndex(queue), (std::vector<std::string>{"old", "new", "mid"}));
}

// Queued by importance, then the user asks for the newest first: a 20-hour-old alert must not
// stay between two recent ones.
TEST(AlertQueueTest, ReorderingPutsAWaitingAlertWhereTheNewOrderWants) {
  // Importance leaves recent-0, old-2, recent-3 by index. Reorder moves old-2 to the far end, and
  // only then does the insert under the new order find a queue sorted to match.
  AlertQueue queue;
  queue.Insert(MakeAlert("recent-0", 0, At(2012, 12, 14, 9, 50)), QueueOrder::kImportanceFirst);
  queue.Insert(MakeAlert("old-2", 2, At(2012, 12, 13, 14, 0)), QueueOrder::kImportanceFirst);
  queue.Insert(MakeAlert("recent-3", 3, At(2012, 12, 14, 9, 55)), QueueOrder::kImportanceFirst);
  queue.Reorder(QueueOrder::kNewestFirst);
  queue.Insert(MakeAlert("newest-0", 0, At(2012, 12, 14, 9, 58)), QueueOrder::kNewestFirst);
  EXPECT_EQ(TitlesAsShown(queue),
            (std::vector<std::string>{"newest-0", "recent-3", "recent-0", "old-2"}));
}

// The order the alerts are queued under, and the one asked for afterwards.
struct ReorderCase {
  QueueOrder before;
  QueueOrder after;
};

// Whatever order was in force, reordering gives what the new order would have given from the
// start, ties included, however many times the order changes.
TEST(AlertQueueTest, ReorderingEqualsInsertingEveryAlertUnderTheNewOrder) {
  // Going back to arrival order cannot be worked out from levels, dates or places in the queue, so
  // the queue has to remember when each alert came. The last row asks for the order already in
  // force, which must not swap ties.
  const ReorderCase cases[] = {
      {QueueOrder::kImportanceFirst, QueueOrder::kNewestFirst},
      {QueueOrder::kNewestFirst, QueueOrder::kImportanceFirst},
      {QueueOrder::kArrival, QueueOrder::kNewestFirst},
      {QueueOrder::kImportanceFirst, QueueOrder::kArrival},
      {QueueOrder::kNewestFirst, QueueOrder::kNewestFirst},
  };
  // Equal levels and equal minutes on purpose, so that ties count.
  const std::vector<Alert> alerts = {
      MakeAlert("a", 1, At(2012, 12, 14, 9, 0)),  MakeAlert("b", 3, At(2012, 12, 14, 8, 0)),
      MakeAlert("c", 1, At(2012, 12, 14, 9, 0)),  MakeAlert("d", 0, At(2012, 12, 13, 20, 0)),
      MakeAlert("e", 3, At(2012, 12, 14, 9, 30)), MakeAlert("f", 9, At(2012, 12, 14, 9, 0)),
      MakeAlert("g", 0, At(2012, 12, 14, 9, 45)),
  };
  for (const ReorderCase& row : cases) {
    AlertQueue reordered;
    for (const Alert& alert : alerts) reordered.Insert(alert, row.before);
    // One alert is taken first, to check that Reorder does not bring it back. Which one depends on
    // the order before: f under importance, g under newest first, a under arrival.
    const std::string shown = reordered.TakeNext()->title;
    reordered.Reorder(row.after);

    AlertQueue expected;
    // The comparison queue leaves the taken alert out from the start; titles are unique here, so
    // the title is enough to find it. For arrival to newest first, a is skipped and the result by
    // index is d, b, f, c, e, g, with f below c because both are of 9:00.
    for (const Alert& alert : alerts) {
      if (alert.title != shown) expected.Insert(alert, row.after);
    }
    EXPECT_EQ(TitlesByIndex(reordered), TitlesByIndex(expected))
        << static_cast<int>(row.before) << " to " << static_cast<int>(row.after);
  }
}

// Label, title and age text are all empty, while date text, level and link stay set. Those three
// are not enough for an alert to be queued.
TEST(AlertQueueTest, DoesNotQueueAnAlertWithoutDisplayText) {
  AlertQueue queue;
  Alert empty = MakeAlert("", 3);
  empty.label.clear();
  empty.ageText.clear();
  queue.Insert(empty, QueueOrder::kImportanceFirst);
  EXPECT_TRUE(queue.Empty());
}

// "Pokaż ostatnie alerty" asks every feed again: an alert already waiting, or on the bar and
// not read yet, must not come up a second time, and the waiting one keeps its place.
TEST(AlertQueueTest, HoldsALinkOnceWhileItWaitsOrStandsUnreadOnTheBar) {
  // Runs under all three orders, because the check for a known link must not depend on how the
  // queue is sorted.
  for (const QueueOrder order :
       {QueueOrder::kImportanceFirst, QueueOrder::kNewestFirst, QueueOrder::kArrival}) {
    AlertQueue queue;
    EXPECT_TRUE(queue.Insert(MakeAlert("a", 1, At(2012, 12, 14, 9, 0)), order));
    EXPECT_TRUE(queue.Insert(MakeAlert("b", 2, At(2012, 12, 14, 9, 5)), order));
    EXPECT_TRUE(queue.Insert(MakeAlert("c", 3, At(2012, 12, 14, 9, 9)), order));
    const std::vector<std::string> before = TitlesByIndex(queue);
    Alert again = MakeAlert("b", 4, At(2012, 12, 14, 9, 30));
    // Changed after MakeAlert has built the link, so this alert has a new title, level and date
    // but the link of "b". The link alone makes it a repeat.
    again.title = "b, now at another level and time";
    EXPECT_FALSE(queue.Insert(again, order));
    EXPECT_EQ(TitlesByIndex(queue), before);

    const std::optional<Alert> shown = queue.TakeNext();
    // Stops the test before shown is dereferenced below.
    ASSERT_TRUE(shown);
    EXPECT_FALSE(queue.Insert(*shown, order)) << "it stands on the bar, unread";
    // Marks the alert on the bar as read. Without this call the next insert would be refused like
    // the one above.
    queue.ReleaseShown();
    EXPECT_TRUE(queue.Insert(*shown, order)) << "read, it may come again";
    // Three were queued, one was taken and the same one came back; neither refused insert added
    // anything.
    EXPECT_EQ(queue.Size(), 3U);
  }
}

// Under arrival order "a" is taken and "b" waits. Clear forgets the links of waiting alerts, so
// "b" is accepted again, but it does not release the one on the bar, so "a" is still refused.
TEST(AlertQueueTest, AClearedQueueTakesItsLinksAgainButNotTheOneOnTheBar) {
  AlertQueue queue;
  queue.Insert(MakeAlert("a", 1), QueueOrder::kArrival);
  queue.Insert(MakeAlert("b", 1), QueueOrder::kArrival);
  const std::optional<Alert> shown = queue.TakeNext();
  queue.Clear();
  EXPECT_TRUE(queue.Insert(MakeAlert("b", 1), QueueOrder::kArrival));
  EXPECT_FALSE(queue.Insert(*shown, QueueOrder::kArrival));
}

TEST(AlertQueueTest, AQueueInShowOrderKeepsTheFirstOfAlertsWithTheSameLink) {
  // The list starts with the alert to be shown first, the opposite of the order by index. The
  // later a and b are dropped even though their levels are higher, leaving a1, b2, c1.
  std::vector<Alert> kept = {MakeAlert("a", 1), MakeAlert("b", 2), MakeAlert("a", 3),
                             MakeAlert("c", 1), MakeAlert("b", 4)};
  AlertQueue queue = AlertQueue::InShowOrder(kept);
  // Has to come before the queue is emptied: it shows that links given to InShowOrder block later
  // inserts just like those that came through Insert.
  EXPECT_FALSE(queue.Insert(MakeAlert("c", 2), QueueOrder::kImportanceFirst));
  std::vector<std::uint8_t> levels;
  while (const std::optional<Alert> alert = queue.TakeNext()) levels.push_back(alert->level);
  EXPECT_EQ(levels, (std::vector<std::uint8_t>{1, 2, 1}));
}

TEST(AlertQueueTest, TakesNothingFromAnEmptyQueue) {
  AlertQueue queue;
  EXPECT_FALSE(queue.TakeNext().has_value());
}

TEST(AlertQueueTest, GivesBackTitleWithBrokenBarAndBlanksWholeWithItsLevel) {
  AlertQueue queue;
  // The literal is split because a hex escape takes in every hex digit that follows, so the 4
  // would become part of \xA6. The title holds three blanks, like those in front of the age text,
  // and ends in a bar and a digit, yet the level must stay 2 and not become 4.
  const std::string title =
      "Kurs \xA6 dolara   spada \xA6"
      "4";
  queue.Insert(MakeAlert(title, 2), QueueOrder::kImportanceFirst);
  const auto alert = queue.TakeNext();
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->title, title);
  EXPECT_EQ(alert->level, 2);
  EXPECT_EQ(alert->link, "http://example.pl/" + title);
  EXPECT_EQ(queue.Size(), 0U);
}

// The two settings are independent flags, so all four combinations are listed. Importance wins
// when both are set, and with neither set alerts are shown as they arrive.
struct QueueOrderCase {
  bool importanceFirst;
  bool newestFirst;
  QueueOrder expected;
};

class QueueOrderOfTest : public ::testing::TestWithParam<QueueOrderCase> {};

TEST_P(QueueOrderOfTest, FollowsTheMenuRadioItems) {
  Settings settings;
  settings.importanceFirst = GetParam().importanceFirst;
  settings.newestFirst = GetParam().newestFirst;
  EXPECT_EQ(QueueOrderOf(settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Menu, QueueOrderOfTest,
                         ::testing::Values(QueueOrderCase{true, false,
                                                          QueueOrder::kImportanceFirst},
                                           QueueOrderCase{true, true, QueueOrder::kImportanceFirst},
                                           QueueOrderCase{false, true, QueueOrder::kNewestFirst},
                                           QueueOrderCase{false, false, QueueOrder::kArrival}));

}  // namespace
}  // namespace tekvino
