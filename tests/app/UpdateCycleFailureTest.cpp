#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// A feed that fails between two that answer. The failing feed's routes are under /bad.
struct FailureCase {
  const char* name;
  std::vector<Route> routes;
  QString entry;
};

void PrintTo(const FailureCase& test, std::ostream* out) { *out << test.name; }

const FailureCase kFailureCases[] = {
    {"NotFound", {{"/bad", TestResponse::Status(404)}}, "{http}/bad"},
    {"ServerError", {{"/bad", TestResponse::Status(500)}}, "{http}/bad"},
    {"ConnectionRefused", {}, "{closed}/bad"},
    {"ClosedWithoutAnswer", {{"/bad", TestResponse::Close()}}, "{http}/bad"},
    {"NeverAnswers", {{"/bad", TestResponse::NeverAnswer()}}, "{http}/bad"},
    {"BodyOverTheLimit",
     {{"/bad", TestResponse::OfSize(kCycleTestLimits.bodyBytes + 1)}},
     "{http}/bad"},
    {"SlowDripPastTheRequestLimit",
     {{"/bad", FeedResponse("utf8.xml").Dripping(10, 100ms)}},
     "{http}/bad"},
    {"ThreeRedirectsInARow",
     {{"/bad", TestResponse::Redirect("{http}/bad2")},
      {"/bad2", TestResponse::Redirect("{http}/bad3")},
      {"/bad3", TestResponse::Redirect("{http}/bad4")},
      {"/bad4", FeedResponse("levels.xml")}},
     "{http}/bad"},
    {"RedirectFromHttpsDownToHttp",
     {{"/bad", TestResponse::Redirect("{http}/bad2")}, {"/bad2", FeedResponse("levels.xml")}},
     "{https}/bad"},
    {"TlsSpokenToAPlainPort", {{"/bad", FeedResponse("levels.xml")}}, "{https-on-plain}/bad"},
    {"BodyTooShortForAFeed", {{"/bad", TestResponse::Ok("<rss/>")}}, "{http}/bad"},
    {"EmptyBody", {{"/bad", TestResponse::Ok("")}}, "{http}/bad"},
    {"NotAWebAddress", {}, "ftp://127.0.0.1/bad"},
};

class FailureTest : public CycleTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, CostsOnlyThatFeed) {
  const FailureCase& test = GetParam();
  for (const Route& route : test.routes) feeds_.Serve(route);
  feeds_.Serve({"/a", FeedResponse("utf8.xml")});
  feeds_.Serve({"/b", FeedResponse("cdata.xml")});
  AddFeed("{http}/a");
  AddFeed(test.entry);
  AddFeed("{http}/b");

  ASSERT_TRUE(RunCycle());

  EXPECT_EQ(failedFeeds_, std::vector<std::string>{feeds_.Expand(test.entry).toStdString()});
  EXPECT_EQ(
      TakeShownLinks(),
      (std::vector<std::string>{"http://example.pl/utf8/1", "http://example.pl/utf8/2",
                                "http://example.pl/cdata/1", "http://example.pl/cdata/2?a=1&b=2"}));
  EXPECT_EQ(tray_.ImageIndex(), TrayStatus::kFeedFailed);
  EXPECT_EQ(tray_.Hint(), QStringLiteral("Tekvino\nCo najmniej jeden kanał nie odpowiada!"));
  EXPECT_EQ(presentRequests_, 1);
  EXPECT_EQ(finishedCycles_, 1);
}

INSTANTIATE_TEST_SUITE_P(Cycle, FailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
