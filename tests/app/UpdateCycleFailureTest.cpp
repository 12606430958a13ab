// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/FeedLabel.h"
#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// A feed that fails between two that answer. The failing feed's routes are under /bad.
struct FailureCase {
  const char* name;
  // Left empty where no server is meant to answer: the closed port and the address that is not a
  // web address.
  std::vector<Route> routes;
  // Holds placeholders such as {http} or {closed}, which Expand turns into the test server's real
  // addresses.
  QString entry;
  FeedFailure::Kind kind;
  // Only a part of the reason is compared; the kind is checked exactly.
  std::string reasonPart;  // what tekvino-cli's reason says
};

void PrintTo(const FailureCase& test, std::ostream* out) { *out << test.name; }

using Kind = FeedFailure::Kind;

// Where a redirect must be refused, its last target serves a real feed, so following it would
// bring in the levels.xml items and fail the test. Three redirects in a row are one too many, so
// /bad4 must not be read. The long body is one byte over the limit, the smallest size that has to
// be refused.
const FailureCase kFailureCases[] = {
    {"NotFound",
     {{"/bad", TestResponse::Status(404)}},
     "{http}/bad",
     Kind::kHttpStatus,
     "HTTP status 404"},
    {"ServerError",
     {{"/bad", TestResponse::Status(500)}},
     "{http}/bad",
     Kind::kHttpStatus,
     "HTTP status 500"},
    {"ConnectionRefused", {}, "{closed}/bad", Kind::kConnectionRefused, "refused"},
    {"ClosedWithoutAnswer",
     {{"/bad", TestResponse::Close()}},
     "{http}/bad",
     Kind::kConnectionClosed,
     "closed"},
    {"NeverAnswers",
     {{"/bad", TestResponse::NeverAnswer()}},
     "{http}/bad",
     Kind::kHeadersTimeout,
     "headers too long or too slow"},
    {"BodyOverTheLimit",
     {{"/bad", TestResponse::OfSize(kCycleTestLimits.bodyBytes + 1)}},
     "{http}/bad",
     Kind::kBodyTooLong,
     "body longer"},
    {"SlowDripPastTheRequestLimit",
     {{"/bad", FeedResponse("utf8.xml").Dripping(10, 100ms)}},
     "{http}/bad",
     Kind::kAnswerTimeout,
     "timed out"},
    {"ThreeRedirectsInARow",
     {{"/bad", TestResponse::Redirect("{http}/bad2")},
      {"/bad2", TestResponse::Redirect("{http}/bad3")},
      {"/bad3", TestResponse::Redirect("{http}/bad4")},
      {"/bad4", FeedResponse("levels.xml")}},
     "{http}/bad",
     Kind::kTooManyRedirects,
     "redirect"},
    {"RedirectFromHttpsDownToHttp",
     {{"/bad", TestResponse::Redirect("{http}/bad2")}, {"/bad2", FeedResponse("levels.xml")}},
     "{https}/bad",
     Kind::kInsecureRedirect,
     "redirect"},
    {"TlsSpokenToAPlainPort",
     {{"/bad", FeedResponse("levels.xml")}},
     "{https-on-plain}/bad",
     Kind::kConnectTimeout,
     "timed out connecting"},
    {"BodyTooShortForAFeed",
     {{"/bad", TestResponse::Ok("<rss/>")}},
     "{http}/bad",
     Kind::kNotAFeed,
     "not a feed"},
    {"EmptyBody", {{"/bad", TestResponse::Ok("")}}, "{http}/bad", Kind::kNotAFeed, "not a feed"},
    {"NotAWebAddress", {}, "ftp://127.0.0.1/bad", Kind::kNotWebAddress, "not an http"},
};

class FailureTest : public CycleTest, public testing::WithParamInterface<FailureCase> {};

// The failing feed stands between the two good ones, so the test sees both that earlier items are
// kept and that the cycle goes on to the next feed.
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
  // Must hold before the first elements are read below.
  ASSERT_EQ(failureReasons_.size(), 1U);
  EXPECT_EQ(failures_[0].kind, test.kind) << "reason: " << failureReasons_[0];
  EXPECT_NE(failureReasons_[0].find(test.reasonPart), std::string::npos)
      << "reason: " << failureReasons_[0];
  // An exact list, so anything queued from the failing feed would show up here as well.
  EXPECT_EQ(
      TakeShownLinks(),
      (std::vector<std::string>{"http://example.pl/utf8/1", "http://example.pl/utf8/2",
                                "http://example.pl/cdata/1", "http://example.pl/cdata/2?a=1&b=2"}));
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFeedFailed);
  // The report names the feed by the label made from its expanded address, while failedFeeds_
  // holds the address itself.
  EXPECT_EQ(reports_.back().failedFeed,
            QString::fromStdString(FeedLabel(feeds_.Expand(test.entry).toStdString())));
  EXPECT_EQ(reports_.back().failure, failures_[0]);
  // One failed feed does not stop the alerts of the others from being presented, and they are
  // presented once.
  EXPECT_EQ(presentRequests_, 1);
  EXPECT_EQ(finishedCycles_, 1);
}

// Every item keeps its own report; the message comes once, after the cycle's items.
TEST_F(CycleTest, UnrecognisedDatesAreGatheredOncePerCycle) {
  feeds_.Serve({"/odd", FeedResponse("odd_dates.xml")});
  AddFeed("{http}/odd");
  std::vector<QStringList> gathered;
  std::size_t reportsBeforeGathering = 0;
  QObject::connect(&cycle_, &UpdateCycle::datesUnrecognised, [&](const QStringList& texts) {
    gathered.push_back(texts);
    // Taken at the moment the gathered message comes: 12 here means that each item's own report
    // had been made before it.
    reportsBeforeGathering = unrecognisedDates_.size();
  });
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(unrecognisedDates_.size(), 12U);
  // Exactly one message, and the check that gathered[0] exists.
  ASSERT_EQ(gathered.size(), 1U);
  EXPECT_EQ(reportsBeforeGathering, 12U);
  QStringList distinct;
  // The texts run from "kiedys 0 o 12:00:00" to "kiedys 10 o 12:00:00", which makes 11. With 12
  // reports, one text came twice and is listed once. The comparison also fixes their order.
  for (int i = 0; i < 11; ++i) distinct.append(QStringLiteral("kiedys %1 o 12:00:00").arg(i));
  EXPECT_EQ(gathered[0], distinct);
}

INSTANTIATE_TEST_SUITE_P(Cycle, FailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
