// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/CycleFixture.h"

#include <QTest>

#include <algorithm>

#include "common/FeedFailureInEnglish.h"
#include "common/PatternMessages.h"
#include "common/QtText.h"
#include "tests/support/HttpTestServer.h"

namespace tekvino {
namespace {

// An upper bound: a wait ends as soon as its condition holds.
constexpr int kPatienceMs = 20000;

}  // namespace

DateTime TestNow() { return *EncodeDateTime({2024, 3, 1, 12, 0, 0}); }

// Label and title are joined while both are still Windows-1250, then converted together: "0: " and
// the title become one field.
std::string Describe(const Alert& alert) {
  return alert.dateText + " | " + Utf8(alert.label + alert.title) + " | " + Utf8(alert.link);
}

// The width is read through the lambda at each call, so a test may change barWidth_ after
// construction. The signals are connected here, before a test can start a cycle, so no report is
// missed.
CycleTest::CycleTest()
    : cycle_({downloader_, connection_, fullScreen_, clock_},
             {settings_, config_, keywords_, lists_, locale_}, [this] { return barWidth_; }) {
  settings_.importanceFirst = false;
  settings_.newestFirst = false;
  downloader_.TrustAlso(HttpTestServer::Authority());
  QObject::connect(&cycle_, &UpdateCycle::feedFailed,
                   [this](const QString& address, const FeedFailure& failure) {
                     failedFeeds_.push_back(address.toStdString());
                     failures_.push_back(failure);
                     failureReasons_.push_back(DescribeFeedFailureInEnglish(failure).toStdString());
                   });
  QObject::connect(&cycle_, &UpdateCycle::dateUnrecognised, [this](const QString& text) {
    unrecognisedDates_.push_back(text.toStdString());
  });
  // The message arrives in Windows-1250. Failures and give-ups share patternErrors_, in the order
  // they are signalled.
  QObject::connect(&cycle_, &UpdateCycle::patternFailed, [this](const PatternError& error) {
    patternErrors_.push_back(FromWin1250(error.what()).toStdString());
  });
  QObject::connect(&cycle_, &UpdateCycle::patternsGaveUp,
                   [this](const std::vector<PatternGiveUp>& giveUps) {
                     patternErrors_.push_back(DescribeGiveUpsInEnglish(giveUps).toStdString());
                   });
  QObject::connect(&cycle_, &UpdateCycle::presentRequested, [this] { ++presentRequests_; });
  QObject::connect(&cycle_, &UpdateCycle::finished, [this] { ++finishedCycles_; });
  // cycle_ is already constructed here, and Qt runs directly connected slots in connection order,
  // so this one comes after those the cycle connected while it was built.
  QObject::connect(&downloader_, &FeedDownloader::finished,
                   [this](FeedDownloader::FetchId, const FetchResult& result) {
                     arrivedBodies_.push_back(result.body);
                   });
  QObject::connect(&cycle_, &UpdateCycle::reported,
                   [this](const CycleReport& report) { reports_.push_back(report); });
}

// A fatal failure here keeps the test body from running without a server.
void CycleTest::SetUp() { ASSERT_TRUE(feeds_.Listening()); }

// Placeholders are expanded before the entry is encoded. Each call appends, so feeds keep the
// order in which a test adds them.
void CycleTest::AddFeed(const QString& entry) {
  config_.entries.emplace_back(ToWin1250(feeds_.Expand(entry)));
  config_.hasFeeds = true;
}

// The count is a total: once two cycles have finished, WaitForCycles(2) returns at once. False
// means the time ran out.
bool CycleTest::WaitForCycles(int count) {
  return QTest::qWaitFor([&] { return finishedCycles_ >= count; }, kPatienceMs);
}

bool CycleTest::RunCycle() {
  // Read before the start, so a cycle that finishes inside StartUpdate() still counts. With one
  // cycle behind it, this waits for a total of two.
  const int before = finishedCycles_;
  cycle_.StartUpdate();
  return WaitForCycles(before + 1);
}

std::vector<Alert> CycleTest::TakeShown() {
  std::vector<Alert> shown;
  // Each read as it comes, as a user would.
  while (auto alert = lists_.waiting.TakeNext()) {
    shown.push_back(std::move(*alert));
    lists_.waiting.ReleaseShown();
  }
  return shown;
}

// Takes the alerts out of the queue, so a call to TakeShown() or TakeShownLinks() straight
// afterwards finds nothing; pick one form for each check.
std::vector<std::string> CycleTest::TakeShownDescribed() {
  std::vector<std::string> described;
  for (const Alert& alert : TakeShown()) described.push_back(Describe(alert));
  return described;
}

std::vector<std::string> CycleTest::TakeShownLinks() {
  std::vector<std::string> links;
  for (const Alert& alert : TakeShown()) links.push_back(Utf8(alert.link));
  return links;
}

bool CycleTest::HasArrived(const char* text) const {
  return std::ranges::any_of(arrivedBodies_,
                             [text](const QByteArray& body) { return body.contains(text); });
}

CycleReport::Status CycleTest::LastStatus() const {
  return reports_.empty() ? CycleReport::Status::kFetched : reports_.back().status;
}

}  // namespace tekvino
