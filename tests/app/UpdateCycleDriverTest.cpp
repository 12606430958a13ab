// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/KeywordPreview.h"
#include "tests/app/CycleFixture.h"
#include "tests/support/QueuedCalls.h"
#include "tests/support/TestPatterns.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// One cycle and the report it must leave last. The test serves /a and /b in each case, so a case
// picks its outcome through the connection, the entries and the patterns.
struct ReportCase {
  const char* name;
  bool connected;
  std::vector<QString> entries;
  // These become the [alert1] list, where a broken pattern ends the cycle at the first title that
  // is tried against it.
  std::vector<std::string> levelOnePatterns;
  // Compared as a whole, so a field left out of a case must hold its default in the real report
  // too. A failed cycle, for example, gives no finishing time.
  CycleReport report;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const ReportCase& test, std::ostream* out) { *out << test.name; }

using Status = CycleReport::Status;

// The clock stands at noon; a feed on 127.0.0.1 has the label "0: ".
const ReportCase kReportCases[] = {
    {"EveryFeedAnswered",
     true,
     {"{http}/a", "{http}/b"},
     {},
     {.status = Status::kFetched, .finishedAt = QTime(12, 0)}},
    {"OneFeedFailed",
     true,
     {"{http}/a", "{closed}/x"},
     {},
     {.status = Status::kFeedFailed,
      .failedFeed = "0: ",
      .failure = {.kind = FeedFailure::Kind::kConnectionRefused, .detail = "Connection refused"}}},
    {"EveryFeedFailedAndTheFirstIsTold",
     true,
     {"{http}/missing", "{closed}/x"},
     {},
     {.status = Status::kFeedFailed,
      .failedFeed = "0: ",
      .failure = {.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = 404}}},
    {"NoConnection", false, {"{http}/a"}, {}, {.status = Status::kNoConnection}},
    // The cycle ends early: the last word is the one its start gave.
    {"PatternError", true, {"{http}/a"}, {"(unclosed"}, {.status = Status::kDownloading}},
};

class ReportTest : public CycleTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, ReportsTheOutcomeOfTheCycle) {
  const ReportCase& test = GetParam();
  connection_.connected = test.connected;
  keywords_.lists[0] = PatternsIn("alert1", test.levelOnePatterns);
  feeds_.Serve({"/a", FeedResponse("utf8.xml")});
  feeds_.Serve({"/b", FeedResponse("cdata.xml")});
  for (const QString& entry : test.entries) AddFeed(entry);

  cycle_.StartUpdate();
  // Without a connection StartUpdate returns with no cycle running, and none will finish, so
  // waiting would only time out.
  if (cycle_.IsRunning()) {
    ASSERT_TRUE(WaitForCycles(1));
  }

  // Stops the test before back() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.back(), test.report);
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cycle, ReportTest, testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CycleTest, NoConnectionRequestsNothing) {
  connection_.connected = false;
  feeds_.Serve({"/a", FeedResponse("utf8.xml")});
  AddFeed("{http}/a");

  cycle_.StartUpdate();

  EXPECT_FALSE(cycle_.IsRunning());
  // StartUpdate might have put the work off to the event loop, so the queue is run before looking
  // again.
  ASSERT_TRUE(RunQueuedCalls());
  EXPECT_FALSE(cycle_.IsRunning()) << "nothing queued starts it later either";
  EXPECT_EQ(feeds_.RequestCount("/a"), 0);
  EXPECT_EQ(finishedCycles_, 0);
  EXPECT_TRUE(lists_.waiting.Empty());
}

TEST_F(CycleTest, ShowsDownloadingWhileFeedsAreFetched) {
  // The delay keeps the cycle open long enough to see the downloading report before the fetched
  // one replaces it.
  feeds_.Serve({"/a", FeedResponse("utf8.xml").After(200ms)});
  AddFeed("{http}/a");

  cycle_.StartUpdate();

  EXPECT_TRUE(cycle_.IsRunning());
  EXPECT_EQ(LastStatus(), CycleReport::Status::kDownloading);
  ASSERT_TRUE(WaitForCycles(1));
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFetched);
}

// Neither a start nor a timer tick makes a report when no feed is listed, so the shown status
// stays as it was.
TEST_F(CycleTest, StartWithoutFeedsDoesNothing) {
  cycle_.StartUpdate();
  cycle_.OnUpdateTimer();

  EXPECT_FALSE(cycle_.IsRunning());
  EXPECT_EQ(reports_.size(), 0U);
}

// ages.xml begins with a level-4 item and goes on with items of no keyword, so a broken
// pattern below level 4 is first reached at its second item.
struct PatternCase {
  const char* name;
  // Levels 1 to 4 in order, then the exclusions: index 0 is [alert1], index 3 holds the level-4
  // patterns and index 4 is [wyjatki].
  std::array<std::vector<std::string>, kKeywordListCount> lists;
  // Each part is looked for inside the message, which may hold more text around it.
  std::vector<std::string> messageParts;
  // Links of the items that were queued before the broken pattern was reached; they stay in the
  // queue.
  std::vector<std::string> queuedBeforeIt;
};

void PrintTo(const PatternCase& test, std::ostream* out) { *out << test.name; }

// In the first two cases the level-4 match on the first item settles its level before the broken
// pattern is tried, so that item is queued. A broken exclusion is reached even for that item, so
// nothing is queued. The offsets point at the end of the pattern: "(unclosed" has 9 characters and
// "[a-" has 3.
const PatternCase kPatternCases[] = {
    {"InvalidKeywordPattern",
     {{{"(unclosed"}, {}, {}, {Win1250("pożar")}, {}}},
     {"Pattern \"(unclosed\" at [alert1] 0, offset 9: missing closing parenthesis"},
     {"http://example.pl/ages/a"}},
    {"EmptyKeywordPattern",
     {{{}, {""}, {}, {Win1250("pożar")}, {}}},
     {"No pattern was set at [alert2] 0"},
     {"http://example.pl/ages/a"}},
    {"InvalidExclusionPattern",
     {{{}, {}, {}, {Win1250("pożar")}, {"[a-"}}},
     {"Pattern \"[a-\" at [wyjatki] 0, offset 3: missing terminating ]"},
     {}},
};

class PatternErrorTest : public CycleTest, public testing::WithParamInterface<PatternCase> {};

TEST_P(PatternErrorTest, EndsTheCycleWhereItIsReached) {
  const PatternCase& test = GetParam();
  keywords_ = KeywordListsOf(test.lists);
  feeds_.Serve({"/ages", FeedResponse("ages.xml")});
  feeds_.Serve({"/later", FeedResponse("utf8.xml")});
  AddFeed("{http}/ages");
  AddFeed("{http}/later");

  // A cycle ended by a pattern error still counts as finished, so RunCycle returns true here.
  ASSERT_TRUE(RunCycle());

  ASSERT_EQ(patternErrors_.size(), 1U);
  for (const std::string& part : test.messageParts) {
    EXPECT_NE(patternErrors_[0].find(part), std::string::npos) << patternErrors_[0];
  }
  // The exact list also shows that no item of /later got in after the error.
  EXPECT_EQ(TakeShownLinks(), test.queuedBeforeIt);
  // What was queued before the error stays there, but the cycle does not ask for it to be shown.
  EXPECT_EQ(presentRequests_, 0);
  EXPECT_EQ(LastStatus(), CycleReport::Status::kDownloading);
  EXPECT_FALSE(cycle_.IsRunning());
  EXPECT_TRUE(cycle_.CutShort());
  // The feed is not blamed for a broken pattern, so none is reported as failed.
  EXPECT_EQ(failedFeeds_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cycle, PatternErrorTest, testing::ValuesIn(kPatternCases),
                         [](const auto& info) { return std::string(info.param.name); });

// runaway.xml holds three titles on which "(a+)+$" gives up (a long run of "a" that nothing
// can end) and one that it matches, after the first it gave up on.
TEST_F(CycleTest, RunawayPatternDoesNotMatchWhereItGaveUpAndIsToldOnceAtTheEndOfEachCycle) {
  // "pożar" stands after the runaway pattern in the same list, to show that giving up on one
  // pattern does not stop the next from being tried on that title.
  keywords_ = KeywordListsOf({{{}, {"(a+)+$", Win1250("pożar")}, {}, {}, {}}});
  feeds_.Serve({"/runaway", FeedResponse("runaway.xml")});
  feeds_.Serve({"/later", FeedResponse("utf8.xml")});
  AddFeed("{http}/runaway");
  AddFeed("{http}/later");
  // Filled inside the signal handler, because IsRunning is false again by the time RunCycle has
  // returned.
  std::vector<bool> runningWhenTold;
  QObject::connect(&cycle_, &UpdateCycle::patternsGaveUp,
                   [&] { runningWhenTold.push_back(cycle_.IsRunning()); });
  const std::string told =
      "Some titles were too hard for these patterns; they count as not matching those titles:\n"
      "Pattern \"(a+)+$\" at [alert2] 0 (match limit exceeded)";

  ASSERT_TRUE(RunCycle());

  EXPECT_EQ(patternErrors_, std::vector<std::string>{told});
  EXPECT_EQ(runningWhenTold, std::vector<bool>{true}) << "a start meanwhile waits for it";
  std::vector<std::pair<std::string, int>> shown;
  std::vector<std::pair<std::string, int>> titleLevels;
  // TakeShown empties the queue, so both lists are filled in one pass: links for the expected
  // levels, titles for the comparison with the preview.
  for (const Alert& alert : TakeShown()) {
    shown.emplace_back(Utf8(alert.link), alert.level);
    titleLevels.emplace_back(alert.title, alert.level);
  }
  // The keyword editor's preview over the titles of this cycle shows the levels it gave.
  const KeywordPreview preview(keywords_, cycle_.LastTitles(), settings_.showExcluded);
  std::vector<std::pair<std::string, int>> previewed;
  for (std::size_t title = 0; title < preview.Titles().size(); ++title) {
    previewed.emplace_back(preview.Titles()[title].title, preview.Verdict(title).level);
  }
  // The lists can be compared one to one because all six items read were admitted and are shown in
  // the order they were read.
  EXPECT_EQ(previewed, titleLevels);
  // The pattern gives up on items 1, 2 and 4. Item 1 still gets level 2 from "pożar", item 3 gets
  // it from the runaway pattern itself, and items 2 and 4 fall to level 0.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"http://example.pl/runaway/1", 2},
                                                             {"http://example.pl/runaway/2", 0},
                                                             {"http://example.pl/runaway/3", 2},
                                                             {"http://example.pl/runaway/4", 0},
                                                             {"http://example.pl/utf8/1", 0},
                                                             {"http://example.pl/utf8/2", 0}}));
  // Unlike a broken pattern, one that gives up does not end the cycle: the later feed is read, the
  // status becomes fetched and the alerts are presented.
  EXPECT_FALSE(cycle_.CutShort());
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFetched);
  EXPECT_EQ(presentRequests_, 1);

  // The next cycle meets the same titles again and tells it again, once.
  lists_.seen.Clear();
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(patternErrors_, (std::vector<std::string>{told, told}));
  EXPECT_EQ(TakeShown().size(), 6U);
}

// The first start runs at once. The two that come in during that cycle are remembered as a single
// request, so two cycles run and not three.
TEST_F(CycleTest, StartsDuringACycleRunExactlyOneMoreAfterIt) {
  feeds_.Serve({"/a", FeedResponse("utf8.xml").After(200ms)});
  AddFeed("{http}/a");

  cycle_.StartUpdate();
  cycle_.StartUpdate();
  cycle_.StartUpdate();

  ASSERT_TRUE(WaitForCycles(2));
  // A third cycle would be started by a call queued at the end of the second.
  ASSERT_TRUE(RunQueuedCalls());
  EXPECT_EQ(finishedCycles_, 2);
  EXPECT_FALSE(cycle_.IsRunning());
  EXPECT_EQ(feeds_.RequestCount("/a"), 2);
  EXPECT_EQ(TakeShown().size(), 2U) << "the second cycle admits nothing new";
}

TEST_F(CycleTest, StartWhileAPatternErrorIsShownRunsAfterIt) {
  feeds_.Serve({"/a", FeedResponse("utf8.xml")});
  AddFeed("{http}/a");
  keywords_.lists[0] = PatternsIn("alert1", {"(unclosed"});
  bool nested = false;
  QObject::connect(&cycle_, &UpdateCycle::patternFailed, [&] {
    // The second cycle meets the same broken pattern and comes back here. Without this guard each
    // message would ask for one more cycle, and the cycles would not end.
    if (std::exchange(nested, true)) return;
    // The user reads the error while a start comes in.
    cycle_.StartUpdate();
    // The cycle still counts as running while its error is being told, which is why the start
    // above is put off and not carried out on the spot.
    EXPECT_TRUE(cycle_.IsRunning());
    // Runs the event loop as the message would; a cycle inside it would end at once.
    QSignalSpy finished(&cycle_, &UpdateCycle::finished);
    // wait() runs the event loop for up to 100 ms and returns false if the signal did not come in
    // that time.
    EXPECT_FALSE(finished.wait(100)) << "no cycle may run inside the message";
  });

  cycle_.StartUpdate();

  ASSERT_TRUE(WaitForCycles(2));
  // One error from each cycle, the second of them from the start made inside the message.
  EXPECT_EQ(patternErrors_.size(), 2U);
  EXPECT_EQ(feeds_.RequestCount("/a"), 2);
}

// A tick is dropped when a cycle is running, while StartUpdate in the same place would be
// remembered and run afterwards.
TEST_F(CycleTest, TimerTickDuringACycleIsSkipped) {
  feeds_.Serve({"/a", FeedResponse("utf8.xml").After(200ms)});
  AddFeed("{http}/a");

  cycle_.StartUpdate();
  cycle_.OnUpdateTimer();
  cycle_.OnUpdateTimer();

  ASSERT_TRUE(WaitForCycles(1));
  // Another cycle would be started by a call queued at the end of this one.
  ASSERT_TRUE(RunQueuedCalls());
  EXPECT_EQ(finishedCycles_, 1);
  EXPECT_FALSE(cycle_.IsRunning());
  EXPECT_EQ(feeds_.RequestCount("/a"), 1);
}

// A tick is held back only when the setting is on and a program fills the screen; the four cases
// cover each combination of the two.
struct TickCase {
  const char* name;
  bool pauseSetting;
  bool fullScreen;
  bool runsCycle;
};

void PrintTo(const TickCase& test, std::ostream* out) { *out << test.name; }

const TickCase kTickCases[] = {
    {"PausedBehindAFullScreenProgram", true, true, false},
    {"PauseSettingWithNothingFullScreen", true, false, true},
    {"FullScreenWithoutThePauseSetting", false, true, true},
    {"NeitherPauseNorFullScreen", false, false, true},
};

class TickTest : public CycleTest, public testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, RunsACycleUnlessPaused) {
  const TickCase& test = GetParam();
  settings_.pauseBehindFullScreen = test.pauseSetting;
  fullScreen_.fullScreen = test.fullScreen;
  feeds_.Serve({"/a", FeedResponse("utf8.xml")});
  AddFeed("{http}/a");

  cycle_.OnUpdateTimer();

  // Checked before the event loop runs again: a tick that is let through starts its cycle within
  // the call.
  EXPECT_EQ(cycle_.IsRunning(), test.runsCycle);
  if (test.runsCycle) {
    ASSERT_TRUE(WaitForCycles(1));
    EXPECT_EQ(TakeShown().size(), 2U);
  } else {
    ASSERT_TRUE(RunQueuedCalls());
    EXPECT_FALSE(cycle_.IsRunning()) << "nothing queued starts it later either";
    EXPECT_EQ(reports_.size(), 0U) << "a skipped tick leaves even the tray alone";
    EXPECT_EQ(feeds_.RequestCount("/a"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cycle, TickTest, testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stands in for a message box: runs a nested event loop until the later feed has arrived, the
// way the user's reading time lets the other downloads finish under an open box. The later
// feed is slow, so it arrives only while the box is open.
class DateMessageTest : public CycleTest {
 protected:
  DateMessageTest() {
    feeds_.Serve({"/odd", FeedResponse("unrecognised_date.xml")});
    // The delay must outlast the reading of /odd, or the later feed would have arrived before the
    // message opens.
    feeds_.Serve({"/later", FeedResponse("utf8.xml").After(1s)});
    AddFeed("{http}/odd");
    AddFeed("{http}/later");
  }

  void ShowMessageUntilTheLaterFeedArrived() {
    QEventLoop messageBox;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
      if (LaterArrived()) messageBox.quit();
    });
    // Ends the loop if the feed does not arrive, so a test fails on its checks instead of hanging.
    // The loop is the timer's context object, so a shot still pending when the function returns is
    // dropped with it.
    QTimer::singleShot(10s, &messageBox, &QEventLoop::quit);
    check.start(10ms);
    messageBox.exec();
  }

  // Looks for the address that the links of utf8.xml begin with, which the items of /odd do not
  // have.
  bool LaterArrived() const { return HasArrived("example.pl/utf8/"); }
};

TEST_F(DateMessageTest, LaterFeedWaitsForTheMessageToClose) {
  std::size_t queuedBefore = 0;
  std::size_t queuedAfter = 0;
  // Both flags start at the opposite of what is expected, so the test also fails if the signal is
  // not emitted at all.
  bool arrivedBefore = true;
  bool arrivedInside = false;
  QObject::connect(&cycle_, &UpdateCycle::dateUnrecognised, [&] {
    arrivedBefore = LaterArrived();
    queuedBefore = lists_.waiting.Size();
    ShowMessageUntilTheLaterFeedArrived();
    arrivedInside = LaterArrived();
    queuedAfter = lists_.waiting.Size();
  });

  ASSERT_TRUE(RunCycle());

  EXPECT_FALSE(arrivedBefore);
  EXPECT_TRUE(arrivedInside) << "the later feed arrived while the message was open";
  // An arrived feed must wait until the handler returns; otherwise its items would be queued while
  // the item with the odd date is still being dealt with.
  EXPECT_EQ(queuedAfter, queuedBefore) << "nothing was processed inside the message";
  EXPECT_EQ(unrecognisedDates_, std::vector<std::string>{"kiedys: dawno temu"});
  // The item with the unreadable date is kept and shown with the clock's time, 12:00. The later
  // feed's items follow, so nothing was lost by waiting.
  EXPECT_EQ(TakeShownDescribed(),
            (std::vector<std::string>{
                "01.03 12:00 | 0: Wiadomość z nieczytelną datą | http://example.pl/odd/1",
                "01.03 11:55 | 0: Wiadomość z poprawną datą | http://example.pl/odd/2",
                "01.03 11:30 | 0: Zażółć gęślą jaźń w Łodzi | http://example.pl/utf8/1",
                "01.03 11:00 | 0: ŹRÓDŁA: Ślązacy świętują, Żółkiewski też | "
                "http://example.pl/utf8/2"}));
}

TEST_F(DateMessageTest, StartAndTickDuringTheMessageRunOneCycleAfterIt) {
  QObject::connect(&cycle_, &UpdateCycle::dateUnrecognised, [&] {
    ShowMessageUntilTheLaterFeedArrived();
    // The start is remembered and the tick after it is dropped, so together they bring one more
    // cycle.
    cycle_.StartUpdate();
    cycle_.OnUpdateTimer();
  });

  cycle_.StartUpdate();
  ASSERT_TRUE(WaitForCycles(2));
  // A third cycle would be started by a call queued at the end of the second.
  ASSERT_TRUE(RunQueuedCalls());

  // The handler asks for another cycle whenever it runs, so stopping at two also needs the second
  // cycle, whose items were seen in the first, to raise no message.
  EXPECT_EQ(finishedCycles_, 2);
  EXPECT_FALSE(cycle_.IsRunning());
  EXPECT_EQ(feeds_.RequestCount("/odd"), 2);
  EXPECT_EQ(feeds_.RequestCount("/later"), 2);
}

}  // namespace
}  // namespace tekvino
