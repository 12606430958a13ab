// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/AlertQueue.h"
#include "tests/app/CycleFixture.h"
#include "tests/support/TestPatterns.h"

namespace tekvino {
namespace {

using LinkLevels = std::vector<std::pair<std::string, int>>;

class AdmissionTest : public CycleTest {
 protected:
  AdmissionTest() {
    keywords_ = KeywordListsOf(
        {{{"wybory"}, {"strajk"}, {"powodz"}, {Win1250("pożar")}, {Win1250("odwołany")}}});
  }

  LinkLevels TakeShownLevels() {
    LinkLevels shown;
    for (const Alert& alert : TakeShown()) shown.emplace_back(Utf8(alert.link), alert.level);
    return shown;
  }
};

// levels.xml holds one item per level 0 to 4 and a level-2 item caught by an exclusion.
struct LevelCase {
  const char* name;
  const char* prefix;
  bool showExcluded;
  LinkLevels alerts;
};

void PrintTo(const LevelCase& test, std::ostream* out) { *out << test.name; }

const LevelCase kLevelCases[] = {
    {"NoPrefixWantsEveryLevel",
     "",
     false,
     {{"http://example.pl/levels/0", 0},
      {"http://example.pl/levels/1", 1},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/3", 3},
      {"http://example.pl/levels/4", 4},
      {"http://example.pl/levels/excluded", 0}}},
    {"ExcludedShownAsLevelNineWhenAskedFor",
     "",
     true,
     {{"http://example.pl/levels/0", 0},
      {"http://example.pl/levels/1", 1},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/3", 3},
      {"http://example.pl/levels/4", 4},
      {"http://example.pl/levels/excluded", 9}}},
    {"ZeroSuppressesInformationalAndExcluded",
     "0",
     false,
     {{"http://example.pl/levels/1", 1},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/3", 3},
      {"http://example.pl/levels/4", 4}}},
    {"ZeroLeavesExcludedShownAsNine",
     "0",
     true,
     {{"http://example.pl/levels/1", 1},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/3", 3},
      {"http://example.pl/levels/4", 4},
      {"http://example.pl/levels/excluded", 9}}},
    {"ThirtyOneSuppressesLevelsThreeAndOne",
     "31",
     false,
     {{"http://example.pl/levels/0", 0},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/4", 4},
      {"http://example.pl/levels/excluded", 0}}},
    {"NineSuppressesExcluded",
     "9",
     true,
     {{"http://example.pl/levels/0", 0},
      {"http://example.pl/levels/1", 1},
      {"http://example.pl/levels/2", 2},
      {"http://example.pl/levels/3", 3},
      {"http://example.pl/levels/4", 4}}},
};

class LevelTest : public AdmissionTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, FeedGetsTheLevelsItWants) {
  const LevelCase& test = GetParam();
  settings_.showExcluded = test.showExcluded;
  feeds_.Serve({"/levels", FeedResponse("levels.xml")});
  AddFeed(QString::fromUtf8(test.prefix) + "{http}/levels");

  ASSERT_TRUE(RunCycle());

  EXPECT_EQ(TakeShownLevels(), test.alerts);
  // Items turned away for their level are not recorded, so a later cycle looks at them again.
  EXPECT_EQ(lists_.seen.Size(), test.alerts.size());
}

INSTANTIATE_TEST_SUITE_P(Cycle, LevelTest, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ages.xml, measured from 1 March 2024 12:00, in feed order:
//   a level 4, 10 minutes     b level 0, 2 minutes     c level 2, 10 hours
//   d level 0, 11 h 59 min    e level 1, 12 hours      g level 0, 29 February 22:30
//   f level 0, 28 February 12:00
struct AdmissionOrderCase {
  const char* name;
  int maxAgeHours;
  QueueOrder order;
  std::vector<std::string> shown;  // item letters in the order the bar shows them
};

void PrintTo(const AdmissionOrderCase& test, std::ostream* out) { *out << test.name; }

const AdmissionOrderCase kAdmissionOrderCases[] = {
    // Equal levels: the one queued last is shown first.
    {"ImportanceFirstWithinTwelveHours", 12, QueueOrder::kImportanceFirst, {"a", "c", "d", "b"}},
    {"NewestFirstWithinTwelveHours", 12, QueueOrder::kNewestFirst, {"b", "a", "c", "d"}},
    {"ArrivalWithinTwelveHours", 12, QueueOrder::kArrival, {"a", "b", "c", "d"}},
    {"ImportanceFirstWithoutAgeLimit",
     99,
     QueueOrder::kImportanceFirst,
     {"a", "c", "e", "f", "g", "d", "b"}},
    // The end of February is older than the start of March.
    {"NewestFirstAcrossTheMonthsEnd",
     99,
     QueueOrder::kNewestFirst,
     {"b", "a", "c", "d", "e", "g", "f"}},
    {"ArrivalWithoutAgeLimit", 99, QueueOrder::kArrival, {"a", "b", "c", "d", "e", "g", "f"}},
    {"LimitZeroAdmitsNothing", 0, QueueOrder::kArrival, {}},
};

class OrderTest : public AdmissionTest, public testing::WithParamInterface<AdmissionOrderCase> {};

TEST_P(OrderTest, AgeLimitAndOrderDecideWhatIsShownWhen) {
  const AdmissionOrderCase& test = GetParam();
  settings_.maxAgeHours = static_cast<std::uint8_t>(test.maxAgeHours);
  settings_.importanceFirst = test.order == QueueOrder::kImportanceFirst;
  settings_.newestFirst = test.order == QueueOrder::kNewestFirst;
  feeds_.Serve({"/ages", FeedResponse("ages.xml")});
  AddFeed("{http}/ages");

  ASSERT_TRUE(RunCycle());

  std::vector<std::string> shown;
  for (const std::string& link : TakeShownLinks()) {
    shown.push_back(link.substr(link.rfind('/') + 1));
  }
  EXPECT_EQ(shown, test.shown);
  EXPECT_EQ(presentRequests_, test.shown.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cycle, OrderTest, testing::ValuesIn(kAdmissionOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the keyword editor previews on: every item's title, admitted or turned away, with the
// entry of its feed.
TEST_F(AdmissionTest, KeepsEveryTitleItReadForThePreview) {
  feeds_.Serve({"/levels", FeedResponse("levels.xml")});
  AddFeed("0{http}/levels");
  ASSERT_TRUE(RunCycle());
  const std::vector<PreviewTitle> titles = cycle_.LastTitles();
  ASSERT_EQ(titles.size(), 6U);
  EXPECT_EQ(titles[0].title, Win1250("Spokojny dzień w parlamencie"));
  EXPECT_EQ(titles[4].title, Win1250("Groźny pożar hali w Łodzi"));
  EXPECT_EQ(titles[4].feed, config_.entries[0]);
  // A feed no longer listed has no titles there.
  config_.entries.clear();
  EXPECT_TRUE(cycle_.LastTitles().empty());
}

// Lists saved while a cycle runs classify its next item; what came before keeps its level.
TEST_F(AdmissionTest, NewListsClassifyTheRunningCyclesNextItem) {
  feeds_.Serve({"/bad", TestResponse::Status(404)});
  feeds_.Serve({"/levels", FeedResponse("levels.xml")});
  AddFeed("{http}/bad");
  AddFeed("{http}/levels");
  // The failed feed is told while the cycle runs, before the next feed's items.
  QObject::connect(&cycle_, &UpdateCycle::feedFailed, [this] {
    keywords_ = KeywordListsOf({{{Win1250("pożar")}, {}, {}, {}, {}}});
    cycle_.UseNewLists();
  });
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(TakeShownLevels(), (LinkLevels{{"http://example.pl/levels/0", 0},
                                           {"http://example.pl/levels/1", 0},
                                           {"http://example.pl/levels/2", 0},
                                           {"http://example.pl/levels/3", 0},
                                           {"http://example.pl/levels/4", 1},
                                           {"http://example.pl/levels/excluded", 0}}));
}

// The bar counts the waiting alerts again each time the cycle says the queue grew: after every
// slice of admission that queued some, and never when nothing new was queued.
TEST_F(AdmissionTest, TellsTheQueueGrewAfterEachSliceThatQueued) {
  feeds_.Serve({"/levels", FeedResponse("levels.xml")});
  AddFeed("{http}/levels");
  std::vector<std::size_t> waitingWhenTold;
  QObject::connect(&cycle_, &UpdateCycle::queueGrew,
                   [this, &waitingWhenTold] { waitingWhenTold.push_back(lists_.waiting.Size()); });

  ASSERT_TRUE(RunCycle());
  ASSERT_FALSE(waitingWhenTold.empty());
  EXPECT_TRUE(std::ranges::is_sorted(waitingWhenTold));
  EXPECT_EQ(std::ranges::adjacent_find(waitingWhenTold), waitingWhenTold.end());
  EXPECT_EQ(waitingWhenTold.back(), lists_.waiting.Size());

  const std::size_t told = waitingWhenTold.size();
  ASSERT_TRUE(RunCycle());  // every item seen already
  EXPECT_EQ(waitingWhenTold.size(), told);
}

}  // namespace
}  // namespace tekvino
