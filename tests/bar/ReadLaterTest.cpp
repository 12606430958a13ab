// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "tests/bar/BarFixture.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

using ReadLaterTest = BarTest;

// With no other alert waiting, saving the link and emptying the list fall into one step: the link
// opens before the bar has gone down. The log is complete when SaveForLater returns, but the link
// leaves the list only later, which is why the test waits for that.
TEST_F(ReadLaterTest, TheClockOnTheLastAlertOpensItsLinkAtOnce) {
  Queue(1, "Jedyny alert", "http://example.pl/jedyny");
  PresentAndRise();
  outside.clear();
  bar->SaveForLater();
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/jedyny", "cue clicker.mp3"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return lists.readLater.Empty(); }, 5000));
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
}

// A link is opened when the user acts on an alert and no other one waits. The first link is
// stored, the second alert adds none because it is skipped, and the third finds the queue empty:
// the list then holds 1 and 3 and is opened from its end. One DriveSlide takes the bar down, the
// next brings the following alert up.
TEST_F(ReadLaterTest, LinksWaitUntilTheQueueRunsDryAndOpenLastFirst) {
  Queue(1, "Pierwszy", "http://example.pl/1");
  Queue(1, "Drugi", "http://example.pl/2");
  Queue(1, "Trzeci", "http://example.pl/3");
  PresentAndRise();
  outside.clear();

  bar->SaveForLater();  // the first waits
  DriveSlide();
  DriveSlide();
  bar->SkipAlert();  // the second is only skipped
  DriveSlide();
  DriveSlide();
  // Two arrivals, two cues and no link: storing a link is silent.
  EXPECT_EQ(outside, (OutsideLog{"cue alert1.mp3", "cue alert1.mp3"}));
  outside.clear();

  bar->SaveForLater();  // the third, and the queue is dry
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/3", "open http://example.pl/1",
                                 "cue clicker.mp3"}));
  DriveSlide();
  EXPECT_EQ(bar->y(), 1081);
}

// Skipping empties the list as well but does not add the shown alert's own link, so "pokazany" is
// missing from the expected log. The click sounds once, after the last link.
TEST_F(ReadLaterTest, AFlushOpensEveryLinkHoweverManyWithOneClick) {
  Queue(1, "Alert na pasku", "http://example.pl/pokazany");
  PresentAndRise();
  outside.clear();
  OutsideLog expected;
  for (int index = 0; index < 300; ++index) {
    lists.readLater.Add("http://example.pl/" + std::to_string(index));
  }
  for (int index = 299; index >= 0; --index) {
    expected.push_back("open http://example.pl/" + std::to_string(index));
  }
  expected.push_back("cue clicker.mp3");
  bar->SkipAlert();
  EXPECT_EQ(outside, expected);
  EXPECT_TRUE(QTest::qWaitFor([&] { return lists.readLater.Empty(); }, 5000));
}

TEST_F(ReadLaterTest, NothingOpensWhileAlertsWait) {
  Queue(1, "Pierwszy", "http://example.pl/1");
  Queue(2, "Drugi", "http://example.pl/2");
  PresentAndRise();
  lists.readLater.Add("http://example.pl/odlozony");
  outside.clear();
  bar->SkipAlert();
  // One slide only: the second alert is dressed but has not arrived, so its cue cannot appear in
  // the log either.
  DriveSlide();
  EXPECT_TRUE(outside.empty());
  EXPECT_EQ(lists.readLater.Size(), 1U);
  EXPECT_EQ(bar->Inside().current->level, 2);
}

// The list is emptied at the moment of the click, not on arrival. After a single tick the bar is
// still rising, so no arrival cue comes before the links.
TEST_F(ReadLaterTest, LinksOpenWhenTheRisingBarIsSentDown) {
  Queue(1, "Pierwszy", "http://example.pl/1");
  lists.readLater.Add("http://example.pl/odlozony");
  bar->PresentIfIdle();
  bar->Inside().slide.OnSlideTick();
  bar->SkipAlert();
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/odlozony", "cue clicker.mp3"}));
}

TEST_F(ReadLaterTest, LinksAreHandedOverAsTheEngineHoldsThem) {
  Queue(1, "Polskie litery w odnośniku", "http://example.pl/zażółć");
  PresentAndRise();
  outside.clear();
  bar->OpenNow();
  // The link keeps its Windows-1250 bytes all the way to the opener. Only the first entry is
  // compared because the click follows it.
  EXPECT_EQ(outside.front(), "open " + Win1250("http://example.pl/zażółć"));
}

// Without a browser the desktop opens nothing: the links stay on the list, each is told, and
// the next time the queue runs dry they are tried again, none of them twice at once.
TEST_F(ReadLaterTest, ALinkTheDesktopCouldNotOpenStaysOnTheListAndIsTold) {
  opener.outcome = UrlOpener::Outcome::kFailed;
  QSignalSpy told(bar.get(), &TickerBar::linkNotOpened);
  Queue(1, "Pierwszy", "http://example.pl/1");
  Queue(1, "Drugi", "http://example.pl/2");
  PresentAndRise();
  bar->SaveForLater();
  DriveSlide();
  DriveSlide();
  outside.clear();
  bar->SaveForLater();
  // Failures are reported after SaveForLater has returned, in the order of opening, so the second
  // link comes first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 5000));
  EXPECT_EQ(told[0], (QVariantList{"http://example.pl/2", false}));
  EXPECT_EQ(told[1], (QVariantList{"http://example.pl/1", false}));
  // Failed links keep the order in which they were saved, so the retry below opens them last first
  // again.
  EXPECT_EQ(lists.readLater.Links(),
            (std::vector<std::string>{"http://example.pl/1", "http://example.pl/2"}));

  opener.outcome = UrlOpener::Outcome::kHandedOver;
  DriveSlide();
  Queue(1, "Trzeci", "http://example.pl/3");
  bar->PresentIfIdle();
  bar->Inside().slide.OnSlideTick();
  outside.clear();
  // The third alert is skipped and its link is not added. The retry covers just the two that
  // failed.
  bar->SkipAlert();
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/2", "open http://example.pl/1",
                                 "cue clicker.mp3"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return lists.readLater.Empty(); }, 5000));
  // A successful opening is not reported, so the count stays where the failures left it.
  EXPECT_EQ(told.size(), 2);
}

// An address that is no web page can never be opened: it is told and leaves the list.
TEST_F(ReadLaterTest, ALinkThatIsNoWebAddressIsToldAndLeavesTheList) {
  opener.outcome = UrlOpener::Outcome::kNotWebAddress;
  QSignalSpy told(bar.get(), &TickerBar::linkNotOpened);
  Queue(1, "Dziwny odnośnik", "javascript:alert(1)");
  PresentAndRise();
  bar->SaveForLater();
  ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 1; }, 5000));
  // The second argument separates the two failures: true for a link that is no web address, false
  // for one the desktop failed to open and that may be tried again.
  EXPECT_EQ(told[0], (QVariantList{"javascript:alert(1)", true}));
  EXPECT_TRUE(lists.readLater.Empty());
}

// The arrows open the link directly, not through the list, yet a failure is reported by the same
// signal.
TEST_F(ReadLaterTest, TheArrowsTellALinkTheDesktopCouldNotOpen) {
  opener.outcome = UrlOpener::Outcome::kFailed;
  QSignalSpy told(bar.get(), &TickerBar::linkNotOpened);
  Queue(1, "Alert", "http://example.pl/strzalki");
  PresentAndRise();
  bar->OpenNow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 1; }, 5000));
  EXPECT_EQ(told[0], (QVariantList{"http://example.pl/strzalki", false}));
}

}  // namespace
}  // namespace tekvino
