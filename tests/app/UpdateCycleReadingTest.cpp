// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies are read into items on worker threads as they arrive, in whatever order the readings
// end; the items are still admitted in feed order and item order, and only the cycle that
// asked for a reading gets it.
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/CycleFixture.h"
#include "tests/support/QueuedCalls.h"
#include "tests/support/TestPatterns.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

constexpr int kItemsPerFeed = 3;
// Near the tests' body limit: a body that takes longer to read than a small one.
constexpr qsizetype kLargePadding = 60000;

// Items linked http://example.pl/NAME/1, /2, ..., after a channel description of padding bytes.
QByteArray PaddedFeed(const std::string& name, qsizetype padding) {
  QByteArray document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n"
      "<title>Kana\xc5\x82</title>\n<description>" +
      QByteArray(padding, 'x') + "</description>\n";
  for (int item = 1; item <= kItemsPerFeed; ++item) {
    const QByteArray number = QByteArray::number(item);
    document += "<item><title>Wiadomo\xc5\x9b\xc4\x87 " + number +
                "</title><link>http://example.pl/" + QByteArray::fromStdString(name) + "/" +
                number + "</link><pubDate>Fri, 01 Mar 2024 11:30:00 +0100</pubDate></item>\n";
  }
  return document + "</channel>\n</rss>\n";
}

std::vector<std::string> LinksOf(const std::string& name) {
  std::vector<std::string> links;
  for (int item = 1; item <= kItemsPerFeed; ++item) {
    links.push_back("http://example.pl/" + name + "/" + std::to_string(item));
  }
  return links;
}

struct ReadingFeed {
  std::string name;
  qsizetype padding = 0;
  std::chrono::milliseconds answerAfter{0};
};

class ReadingTest : public CycleTest {
 protected:
  // Served under /NAME and listed in the given order; returns every link in that order.
  std::vector<std::string> ListFeeds(const std::vector<ReadingFeed>& feeds) {
    std::vector<std::string> links;
    for (const ReadingFeed& feed : feeds) {
      const QString path = QString::fromStdString("/" + feed.name);
      feeds_.Serve(
          {path, TestResponse::Ok(PaddedFeed(feed.name, feed.padding)).After(feed.answerAfter)});
      AddFeed("{http}" + path);
      const std::vector<std::string> feedLinks = LinksOf(feed.name);
      links.insert(links.end(), feedLinks.begin(), feedLinks.end());
    }
    return links;
  }
};

struct ReadingOrderCase {
  const char* name;
  std::vector<ReadingFeed> feeds;
};

void PrintTo(const ReadingOrderCase& test, std::ostream* out) { *out << test.name; }

const ReadingOrderCase kReadingOrderCases[] = {
    {"LargeBodyBeforeSmallOnes", {{"large", kLargePadding}, {"small"}, {"tiny"}}},
    {"LateFeedBeforeLargeOnes",
     {{"late", 0, 300ms}, {"large", kLargePadding}, {"second", kLargePadding}, {"small"}}},
    {"LargeAndSmallInTurn",
     {{"a", kLargePadding},
      {"b", 0, 50ms},
      {"c", kLargePadding},
      {"d"},
      {"e", kLargePadding / 2, 100ms},
      {"f"},
      {"g", kLargePadding},
      {"h"}}},
};

class ReadingOrderTest : public ReadingTest,
                         public testing::WithParamInterface<ReadingOrderCase> {};

TEST_P(ReadingOrderTest, AdmitsInFeedOrderWhateverOrderTheReadingsEnd) {
  const std::vector<std::string> links = ListFeeds(GetParam().feeds);
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(TakeShownLinks(), links);
  EXPECT_EQ(failedFeeds_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cycle, ReadingOrderTest, testing::ValuesIn(kReadingOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first feed's first item ends the cycle at a pattern error while the large feeds after it
// are still downloaded or read; the next cycle starts at once, before those readings could
// have been reported, and lists other feeds in their places.
TEST_F(ReadingTest, ReadingsOfACycleEndedEarlyNeverReachTheNextOne) {
  keywords_.lists[0] = PatternsIn("alert1", {"(unclosed"});
  ListFeeds({{"first"},
             {"b", kLargePadding},
             {"c", kLargePadding},
             {"d", kLargePadding},
             {"e", kLargePadding}});
  std::vector<std::string> nextLinks;
  bool nextStarted = false;
  QObject::connect(&cycle_, &UpdateCycle::finished, [&] {
    if (std::exchange(nextStarted, true)) return;
    keywords_.lists[0].clear();
    config_.entries.clear();
    nextLinks =
        ListFeeds({{"fresh0"}, {"fresh1", 0, 300ms}, {"fresh2", 0, 300ms}, {"fresh3"}, {"fresh4"}});
    cycle_.StartUpdate();
  });

  cycle_.StartUpdate();

  ASSERT_TRUE(WaitForCycles(2));
  EXPECT_EQ(patternErrors_.size(), 1U);
  EXPECT_EQ(TakeShownLinks(), nextLinks);
  EXPECT_FALSE(cycle_.CutShort());
}

// The quick feed's body arrives while the slow feed before it is awaited: once read, only its
// items wait for their turn, and the body is gone but for this test's own copy.
TEST_F(ReadingTest, LetsABodyGoOnceItIsRead) {
  std::vector<std::string> links = ListFeeds({{"slow", 0, 1000ms}, {"quick", kLargePadding}});
  cycle_.StartUpdate();

  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return arrivedBodies_.size() == 1 && arrivedBodies_[0].isDetached(); }, 700))
      << "the quick feed's body is still held";
  EXPECT_EQ(arrivedBodies_.size(), 1U) << "the slow feed is still awaited";
  ASSERT_TRUE(WaitForCycles(1));
  EXPECT_EQ(TakeShownLinks(), links);
}

// A cycle deleted while its bodies are read: no reading may reach it afterwards.
TEST_F(ReadingTest, GoesSafelyWhileItsBodiesAreRead) {
  ListFeeds({{"a", kLargePadding}, {"b", kLargePadding}, {"c", kLargePadding}});
  auto cycle = std::make_unique<UpdateCycle>(
      UpdateCycle::Services{downloader_, connection_, fullScreen_, clock_},
      UpdateCycle::State{settings_, config_, keywords_, lists_, locale_}, [] { return 1920; });
  QObject context;
  QObject::connect(&downloader_, &FeedDownloader::finished, &context, [&cycle] { cycle.reset(); });

  cycle->StartUpdate();

  ASSERT_TRUE(QTest::qWaitFor([&cycle] { return !cycle; }, 5000));
  EXPECT_TRUE(RunQueuedCalls());
  EXPECT_EQ(lists_.waiting.Size(), 0U);
}

}  // namespace
}  // namespace tekvino
