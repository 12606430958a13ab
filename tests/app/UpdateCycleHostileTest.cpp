// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "common/FeedFailureInEnglish.h"
#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// Short enough that a test waits seconds, not half a minute; the headers limit frees a
// connection well before the request limit ends the cycle, with room to spare for a busy
// machine.
constexpr DownloadLimits kHostileLimits{2s, 8s, 64 * 1024, 1s};
constexpr int kHangingFeeds = 12;

struct HostileCase {
  const char* name;
  TestResponse response;
};

void PrintTo(const HostileCase& test, std::ostream* out) { *out << test.name; }

const HostileCase kHostileCases[] = {
    {"Silent", TestResponse::NeverAnswer()},
    {"EndlessHeaders", TestResponse::EndlessHeaders()},
    {"EndlessContinue", TestResponse::EndlessContinue()},
};

// The fixture's cycle, but over a downloader with the limits above.
class HostileCycleTest : public CycleTest {
 protected:
  HostileCycleTest() {
    hostileDownloader_.TrustAlso(HttpTestServer::Authority());
    QObject::connect(&hostileCycle_, &UpdateCycle::feedFailed,
                     [this](const QString& address, const FeedFailure& failure) {
                       const std::string reason =
                           DescribeFeedFailureInEnglish(failure).toStdString();
                       reasons_.push_back(reason);
                       failures_.push_back(address.toStdString() + " " + reason);
                     });
    QObject::connect(&hostileCycle_, &UpdateCycle::finished, [this] { ++cycles_; });
  }

  // How long the cycle took, in milliseconds; -1 when it did not end within 20 s.
  qint64 TimedCycle() {
    const int before = cycles_;
    QElapsedTimer timer;
    timer.start();
    hostileCycle_.StartUpdate();
    if (!QTest::qWaitFor([&] { return cycles_ > before; }, 20000)) return -1;
    return timer.elapsed();
  }

  FeedDownloader hostileDownloader_{clock_, kHostileLimits};
  UpdateCycle hostileCycle_{{hostileDownloader_, connection_, fullScreen_, clock_},
                            {settings_, config_, keywords_, lists_, locale_},
                            [] { return 1920; }};
  std::vector<std::string> reasons_;
  std::vector<std::string> failures_;
  int cycles_ = 0;
};

class HostileServerTest : public HostileCycleTest,
                          public testing::WithParamInterface<HostileCase> {};

// Twelve feeds that hang on one host take two turns of its six connections, each turn ending
// at the headers limit: a good feed behind them on that host, and one on another host, keep
// their alerts, the cycle ends within the request limit, and the next cycle runs.
TEST_P(HostileServerTest, CycleEndsOnTimeAndTheOtherFeedsKeepTheirAlerts) {
  feeds_.Serve({"/hostile", GetParam().response});
  feeds_.Serve({"/good", FeedResponse("utf8.xml")});
  feeds_.Serve({"/other", FeedResponse("levels.xml")});
  for (int i = 0; i < kHangingFeeds; ++i) AddFeed(QStringLiteral("{http}/hostile?%1").arg(i));
  AddFeed("{http}/good");
  AddFeed("{https}/other");

  const qint64 took = TimedCycle();

  ASSERT_GE(took, 0) << "the cycle never ended";
  EXPECT_LE(took, kHostileLimits.request.count() * 3 / 2);
  ASSERT_EQ(reasons_.size(), std::size_t{kHangingFeeds}) << testing::PrintToString(failures_);
  // Qt may be slow to take a flooding connection down: the feeds after it may still be waiting
  // when the request limit ends them.
  for (const std::string& reason : reasons_) {
    EXPECT_TRUE(reason == "headers too long or too slow" ||
                reason == "timed out waiting for a connection")
        << reason;
  }
  const std::vector<std::string> links = TakeShownLinks();
  EXPECT_EQ(std::ranges::count(links, "http://example.pl/utf8/1"), 1);
  EXPECT_EQ(std::ranges::count(links, "http://example.pl/utf8/2"), 1);
  EXPECT_EQ(std::ranges::count_if(links,
                                  [](const std::string& link) {
                                    return link.starts_with("http://example.pl/levels/");
                                  }),
            6);

  reasons_.clear();
  ASSERT_GE(TimedCycle(), 0) << "the next cycle never ended";
  EXPECT_EQ(reasons_.size(), std::size_t{kHangingFeeds});
  EXPECT_EQ(feeds_.RequestCount("/good"), 2);
}

// Fifty silent feeds on one host: none waits behind another, and each ends at the headers
// limit, well within the request limit.
TEST_F(HostileCycleTest, FiftySilentFeedsOnOneHostEachCostTheHeadersLimit) {
  feeds_.Serve({"/silent", TestResponse::NeverAnswer()});
  for (int i = 0; i < 50; ++i) AddFeed(QStringLiteral("{http}/silent?%1").arg(i));

  const qint64 took = TimedCycle();

  ASSERT_GE(took, 0) << "the cycle never ended";
  EXPECT_LE(took, kHostileLimits.request.count() * 3 / 2);
  EXPECT_EQ(reasons_, std::vector<std::string>(50, "headers too long or too slow"));
}

INSTANTIATE_TEST_SUITE_P(Cycle, HostileServerTest, testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
