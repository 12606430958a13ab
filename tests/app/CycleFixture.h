// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/LocaleInfo.h"
#include "app/UpdateCycle.h"
#include "common/CycleReport.h"
#include "engine/Alert.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/KeywordLists.h"
#include "engine/Settings.h"
#include "net/FeedDownloader.h"
#include "tests/support/FakeConnectionProbe.h"
#include "tests/support/FakeFullScreenProbe.h"
#include "tests/support/FixtureFeeds.h"
#include "tests/support/LoopbackFeeds.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {

// The moment the fixture feeds' dates are measured against: 1 March 2024, 12:00.
DateTime TestNow();
// "DD.MM HH:MM | label and title | link" in UTF-8: what a test compares an alert by.
std::string Describe(const Alert& alert);
// The alerts of utf8.xml, described.
inline const std::vector<std::string> kUtf8Alerts = {
    "01.03 11:30 | 0: Zażółć gęślą jaźń w Łodzi | http://example.pl/utf8/1",
    "01.03 11:00 | 0: ŹRÓDŁA: Ślązacy świętują, Żółkiewski też | http://example.pl/utf8/2",
};

// Small enough that a silent server costs a test two seconds.
inline constexpr DownloadLimits kCycleTestLimits{std::chrono::seconds(1), std::chrono::seconds(2),
                                                 64 * 1024, std::chrono::milliseconds(1500)};

// One UpdateCycle wired as the program wires it, but to a loopback server, fake connection
// and full-screen probes and a clock standing at TestNow(), with everything it signals
// recorded. Alerts queue in arrival order unless a test picks another order.
class CycleTest : public testing::Test {
 protected:
  CycleTest();

  void SetUp() override;

  // The entry as config.ini would hold it, placeholders expanded.
  void AddFeed(const QString& entry);
  // Runs the event loop until count cycles have finished since the test began (at most 20 s).
  bool WaitForCycles(int count);
  // Starts a cycle and waits for its end.
  bool RunCycle();
  // The queued alerts in the order the bar shows them; the queue is left empty.
  std::vector<Alert> TakeShown();
  std::vector<std::string> TakeShownDescribed();
  std::vector<std::string> TakeShownLinks();
  // Whether a delivered body holds the text.
  bool HasArrived(const char* text) const;
  // The status of the last report; kFetched before any.
  CycleReport::Status LastStatus() const;

  LoopbackFeeds feeds_;
  FixedClock clock_{TestNow()};
  FeedDownloader downloader_{clock_, kCycleTestLimits};
  FakeConnectionProbe connection_;
  FakeFullScreenProbe fullScreen_;
  Settings settings_;
  FeedConfig config_;
  KeywordLists keywords_;
  AlertLists lists_;
  LocaleInfo locale_{'.', ':', PolishLocaleNames()};
  int barWidth_ = 1920;
  UpdateCycle cycle_;

  // In UTF-8, in the order reported.
  std::vector<std::string> failedFeeds_;
  std::vector<FeedFailure> failures_;
  // The failures as tekvino-cli tells them.
  std::vector<std::string> failureReasons_;
  std::vector<std::string> unrecognisedDates_;
  std::vector<std::string> patternErrors_;
  // Every body the downloader delivered, in the order they arrived; recorded after the cycle
  // has seen each.
  std::vector<QByteArray> arrivedBodies_;
  int presentRequests_ = 0;
  int finishedCycles_ = 0;
  std::vector<CycleReport> reports_;
};

}  // namespace tekvino
