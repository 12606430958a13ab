// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "common/FeedFailureInEnglish.h"
#include "engine/Clock.h"
#include "net/FeedDownloader.h"
#include "net/RetryAfter.h"
#include "net/UtcNow.h"
#include "tests/net/FinishedFetches.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestResponse.h"

namespace tekvino {
namespace {

// Fetches one feed from a local HttpTestServer and checks both sides of the exchange: the
// FetchResult that came back and the requests the server recorded. A test sets the answer for
// /feed with Route, then calls FetchFeed, which blocks until FinishedFetches has the report. One
// downloader serves all fetches of a test and carries validators and waits from one to the next,
// so the order of fetches matters. Its time comes from clock_, which lets the Retry-After tests
// compare exact moments and step to the end of a wait without sleeping.
const QByteArray kPoliteFeed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item>"
    "<title>Polite feed item</title></item></channel></rss>";
const QByteArray kEtag = "\"v1\"";
const QByteArray kModified = "Wed, 01 Jan 2025 08:00:00 GMT";

// The C locale keeps day and month names English whatever the system language. The moment is
// turned to UTC first because GMT is only quoted text in the format: noon UTC on 1 March 2025
// gives "Sat, 01 Mar 2025 12:00:00 GMT".
QByteArray HttpDate(const QDateTime& moment) {
  return QLocale::c()
      .toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
      .toLatin1();
}

class PoliteRequestTest : public testing::Test {
 protected:
  void SetUp() override {
    port_ = server_.Listen();
    // A fatal failure in SetUp keeps the test body from running, so no test fetches from port 0.
    ASSERT_NE(port_, 0);
  }

  // Blocks until the fetch is reported. A missing report is recorded as a failure but does not
  // stop the test; the caller then gets a default FetchResult, so it can go on reading fields.
  FetchResult FetchFeed(
      FeedDownloader::Condition condition = FeedDownloader::Condition::kIfChanged) {
    const std::optional<FetchResult> result =
        finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/feed"), condition));
    EXPECT_TRUE(result.has_value()) << "never reported";
    return result.value_or(FetchResult{});
  }

  // Gives an empty record when nothing reached /feed, because constLast() must not be called on an
  // empty list. Header checks then see no headers at all.
  RecordedRequest LastRequest() const {
    const QList<RecordedRequest> requests = server_.Requests("/feed");
    return requests.isEmpty() ? RecordedRequest{} : requests.constLast();
  }

  // The two header checks look at the latest request to /feed, so call this right after the fetch
  // that gave the result. Header names are looked up in lower case.
  void ExpectWholeAnswerToPlainRequest(const FetchResult& result) const {
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.notModified);
    EXPECT_EQ(result.body, kPoliteFeed);
    EXPECT_FALSE(LastRequest().headers.contains("if-none-match"));
    EXPECT_FALSE(LastRequest().headers.contains("if-modified-since"));
  }

  HttpTestServer server_;
  quint16 port_ = 0;
  // Time passes only when a test moves the clock.
  FixedClock clock_{*EncodeDateTime({2025, 3, 1, 12, 0, 0})};
  // Declared after clock_ and before finished_: members are built in this order, and each of the
  // three is handed to the next.
  FeedDownloader downloader_{clock_};
  FinishedFetches finished_{downloader_};
};

TEST_F(PoliteRequestTest, AsksForCompressedBodies) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed));
  FetchFeed();
  // A missing header gives an empty value, so both checks below fail instead of reading something
  // undefined.
  const QByteArray accepted = LastRequest().headers.value("accept-encoding");
  EXPECT_TRUE(accepted.contains("gzip")) << accepted.toStdString();
  EXPECT_TRUE(accepted.contains("deflate")) << accepted.toStdString();
}

TEST_F(PoliteRequestTest, FirstRequestAsksUnconditionally) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated(kEtag, kModified));
  ExpectWholeAnswerToPlainRequest(FetchFeed());
}

TEST_F(PoliteRequestTest, UnchangedFeedAnswers304WithoutBodyAndIsNoFailure) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated(kEtag, kModified));
  // This first fetch leaves the validators that the second one sends back.
  FetchFeed();
  const FetchResult second = FetchFeed();

  EXPECT_TRUE(second.ok) << DescribeFeedFailureInEnglish(second.failure).toStdString();
  EXPECT_TRUE(second.notModified);
  EXPECT_TRUE(second.body.isEmpty());
  EXPECT_EQ(LastRequest().headers.value("if-none-match"), kEtag);
  EXPECT_EQ(LastRequest().headers.value("if-modified-since"), kModified);
  // Two requests show that the server itself was asked again and the unchanged result was not made
  // up locally.
  EXPECT_EQ(server_.RequestCount("/feed"), 2);
}

TEST_F(PoliteRequestTest, LastModifiedAloneIsSentBack) {
  // The ETag is left empty here, so the downloader has only the date to send back.
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated({}, kModified));
  FetchFeed();
  EXPECT_TRUE(FetchFeed().notModified);
  EXPECT_FALSE(LastRequest().headers.contains("if-none-match"));
  EXPECT_EQ(LastRequest().headers.value("if-modified-since"), kModified);
}

TEST_F(PoliteRequestTest, ValidatorsOutlive304Answers) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated(kEtag, {}));
  FetchFeed();
  // This fetch sends the validator and is the one answered with 304. The third fetch below shows
  // that such an answer, which brings no body, does not make the downloader forget the ETag.
  FetchFeed();
  EXPECT_TRUE(FetchFeed().notModified);
  EXPECT_EQ(LastRequest().headers.value("if-none-match"), kEtag);
}

TEST_F(PoliteRequestTest, WholeConditionAsksWithoutValidators) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated(kEtag, kModified));
  FetchFeed();
  // The downloader holds validators from the fetch before, so their absence from this request
  // comes from kWhole and not from having none.
  ExpectWholeAnswerToPlainRequest(FetchFeed(FeedDownloader::Condition::kWhole));
}

TEST_F(PoliteRequestTest, ChangedFeedGivesItsNewValidators) {
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed).Validated(kEtag, {}));
  FetchFeed();
  // The added blank makes the new body differ from the old one. The next fetch still sends "v1",
  // which no longer matches, and gets the whole body; the one after it sends "v2" and gets a 304.
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed + " ").Validated("\"v2\"", {}));
  EXPECT_EQ(FetchFeed().body, kPoliteFeed + " ");
  EXPECT_TRUE(FetchFeed().notModified);
  EXPECT_EQ(LastRequest().headers.value("if-none-match"), "\"v2\"");
}

struct WaitCase {
  const char* name;
  int status;
  // Retry-After, with {in:SECONDS} standing for the HTTP date that many seconds from now.
  QByteArray retryAfter;
  int waitSeconds;  // 0: no wait asked for
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const WaitCase& test, std::ostream* out) { *out << test.name; }

// Cuts the number out of the placeholder: "{in:7200}" has 9 characters, so mid(4, 4) leaves "7200"
// and the result is the date two hours after now. A negative number gives a date in the past.
// Other values, the empty one included, pass through unchanged.
QByteArray ExpandRetryAfter(const QByteArray& value, const QDateTime& now) {
  if (!value.startsWith("{in:")) return value;
  return HttpDate(now.addSecs(value.mid(4, value.size() - 5).toLongLong()));
}

// Adds only WithParamInterface, since PoliteRequestTest already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class ServerAskedToWaitTest : public PoliteRequestTest,
                              public testing::WithParamInterface<WaitCase> {};

TEST_P(ServerAskedToWaitTest, IsNotAskedAgainBeforeThatTime) {
  const WaitCase& test = GetParam();
  // Taken from the clock the downloader uses. It stands still during the test, so the expected end
  // of the wait matches to the second.
  const QDateTime now = UtcNow(clock_);
  TestResponse response = TestResponse::Status(test.status);
  // An empty value means that the header is not sent at all, which differs from sending it empty.
  if (!test.retryAfter.isEmpty()) {
    response.WithHeader("Retry-After", ExpandRetryAfter(test.retryAfter, now));
  }
  server_.Route("/feed", response);

  const FetchResult first = FetchFeed();
  const FetchResult second = FetchFeed();

  EXPECT_FALSE(first.ok);
  EXPECT_FALSE(second.ok);
  // Without a wait the failure is the plain HTTP status, and the second fetch goes to the server
  // again.
  if (test.waitSeconds == 0) {
    EXPECT_EQ(first.failure,
              (FeedFailure{.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = test.status}));
    EXPECT_EQ(server_.RequestCount("/feed"), 2);
    return;
  }
  EXPECT_EQ(first.failure, AskedToWait(now.addSecs(test.waitSeconds), now));
  EXPECT_EQ(second.failure, first.failure);
  EXPECT_TRUE(second.body.isEmpty());
  // The second fetch failed with the same reason but never reached the server: the wait from the
  // first answer was enough to stop it.
  EXPECT_EQ(server_.RequestCount("/feed"), 1);
}

// Waits are cut to 86400 seconds, one day: 604800, a week, ends up there both as seconds and as a
// date. A past date or no header leaves no wait, and status 500 shows that the header does not
// count with every error.
INSTANTIATE_TEST_SUITE_P(RetryAfter, ServerAskedToWaitTest,
                         testing::Values(WaitCase{"TooManyRequestsInSeconds", 429, "600", 600},
                                         WaitCase{"TooManyRequestsAtDate", 429, "{in:7200}", 7200},
                                         WaitCase{"UnavailableInSeconds", 503, "3600", 3600},
                                         WaitCase{"UnavailableAtDate", 503, "{in:5400}", 5400},
                                         WaitCase{"SecondsCappedAtADay", 503, "604800", 86400},
                                         WaitCase{"DateCappedAtADay", 429, "{in:604800}", 86400},
                                         WaitCase{"DateInThePastAsksAgain", 503, "{in:-600}", 0},
                                         WaitCase{"WithoutRetryAfterAsksAgain", 503, "", 0},
                                         WaitCase{"ServerErrorIgnoresRetryAfter", 500, "600", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoliteRequestTest, AWaitEndsAndTheFeedIsAskedAgain) {
  server_.Route("/feed", TestResponse::Status(503).WithHeader("Retry-After", "600"));
  EXPECT_FALSE(FetchFeed().ok);
  // The wait runs from 12:00:00 to 12:10:00, so this is 12:09:59 and the fetch must fail without a
  // request.
  clock_.Set(clock_.Now() + std::chrono::seconds(599));
  EXPECT_FALSE(FetchFeed().ok);
  EXPECT_EQ(server_.RequestCount("/feed"), 1) << "still waiting a second before the time";
  // Now it is exactly 12:10:00. The fetch goes out at that very moment, so the end itself no
  // longer belongs to the wait.
  clock_.Set(clock_.Now() + std::chrono::seconds(1));
  server_.Route("/feed", TestResponse::Ok(kPoliteFeed));
  const FetchResult later = FetchFeed();
  EXPECT_TRUE(later.ok) << DescribeFeedFailureInEnglish(later.failure).toStdString();
  EXPECT_EQ(server_.RequestCount("/feed"), 2);
}

}  // namespace
}  // namespace tekvino
