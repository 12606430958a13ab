// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedDownloader.h"

#include <QNetworkAccessManager>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/FeedFailureInEnglish.h"
#include "engine/Clock.h"
#include "tests/net/FinishedFetches.h"
#include "tests/support/CompressionBomb.h"
#include "tests/support/Gzip.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LoopbackFeeds.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/TestResponse.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// Runs FeedDownloader against loopback servers and checks what each fetch reports and what the
// servers saw. Single fetches are described as rows of a table and run by FetchTest;
// DownloaderTest covers what needs several fetches, such as cookies, shared connections and
// aborting. In both, routes are set up first, then Fetch gives an id, and FinishedFetches runs the
// event loop until the result for that id has come. Limits are short, so that failing fetches end
// soon, and in most timeout tests one limit is clearly the first to run out.
const QByteArray kUtf8Feed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item>"
    "<title>Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 "
    "ja\xc5\xba\xc5\x84</title>"
    "</item></channel></rss>";
// The same title in another encoding: the bytes must come through as they are, since the
// downloader is expected to leave decoding to others.
const QByteArray kWin1250Feed =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?><rss><channel><item>"
    "<title>Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1</title>"
    "</item></channel></rss>";

// In order: connecting, the whole request, and the body's bytes. The fourth member, the headers
// limit, keeps its default unless a test sets it.
constexpr DownloadLimits kTestLimits{2s, 5s, 64 * 1024};

// Shortens one limit and keeps the others. The reason a case expects then shows which limit ended
// the fetch: with 500 ms here against 2 s for connecting, a silent server must fail as timed out
// waiting.
constexpr DownloadLimits WithRequestLimit(std::chrono::milliseconds request) {
  return {kTestLimits.connect, request, kTestLimits.bodyBytes};
}

constexpr DownloadLimits WithConnectLimit(std::chrono::milliseconds connect) {
  return {connect, kTestLimits.request, kTestLimits.bodyBytes};
}

// With the request limit still at 5 s, a fetch that fails after 500 ms can only have met the
// headers limit.
constexpr DownloadLimits WithHeadersLimit(std::chrono::milliseconds headers) {
  return {kTestLimits.connect, kTestLimits.request, kTestLimits.bodyBytes, headers};
}

// Matches the filler TestResponse::OfSize serves, as the case with a body of exactly the limit
// compares the two.
QByteArray Sized(qsizetype bytes) { return QByteArray(bytes, 'x'); }

// Addresses and Location headers name the test's ports with LoopbackFeeds' placeholders.
struct FetchCase {
  // Becomes part of the GoogleTest name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  // May be left out when no request should reach a route, as with a closed port or a refused
  // address.
  std::vector<Route> routes{};
  QString address;
  // Off by default, so an https case that does not set it meets a certificate from an unknown
  // authority.
  bool trustTestAuthority = false;
  DownloadLimits limits = kTestLimits;
  bool ok;
  QByteArray body{};      // when ok
  // Compared without regard to case. A case that leaves it out requires only that some reason is
  // given.
  QString errorPart{};    // when failing: part of the reason given
  // Redirect targets are not counted here: in a chain from /a to /feed this is the count for /a. A
  // connection closed without an answer gives 2, because the request is tried once more.
  int requestsAtAddress;  // how often the server saw the address's own path
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FetchCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const FetchCase& test, std::ostream* out) { *out << test.name; }

// The feeds above are initialised at run time in the order of their definitions, so they must stay
// above this table, which copies them. The body limit is tested on both sides: 65536 bytes arrive
// and 65537 fail. The compressed case sends far fewer bytes than that and must fail too, so the
// limit applies to the decompressed size. The cases refused as not http expect no request at all.
const FetchCase kFetchCases[] = {
    {.name = "Utf8BodyArrivesUntouched",
     .routes = {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{http}/feed",
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "Windows1250BodyArrivesUntouched",
     .routes = {{"/feed", TestResponse::Ok(kWin1250Feed, "text/xml; charset=windows-1250")}},
     .address = "{http}/feed",
     .ok = true,
     .body = kWin1250Feed,
     .requestsAtAddress = 1},
    {.name = "HttpsWithTrustedAuthorityArrives",
     .routes = {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{https}/feed",
     .trustTestAuthority = true,
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "HttpsWithUnknownAuthorityFails",
     .routes = {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{https}/feed",
     .ok = false,
     .errorPart = "SSL",
     .requestsAtAddress = 0},
    {.name = "OneRedirectFollowed",
     .routes = {{"/a", TestResponse::Redirect("{http}/feed")},
                {"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{http}/a",
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "TwoRedirectsFollowed",
     .routes = {{"/a", TestResponse::Redirect("{http}/b", 301)},
                {"/b", TestResponse::Redirect("{http}/feed")},
                {"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{http}/a",
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "ThirdRedirectInARowFails",
     .routes = {{"/a", TestResponse::Redirect("{http}/b")},
                {"/b", TestResponse::Redirect("{http}/c")},
                {"/c", TestResponse::Redirect("{http}/feed")},
                {"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{http}/a",
     .ok = false,
     .errorPart = "redirect",
     .requestsAtAddress = 1},
    {.name = "RedirectFromHttpToHttpsFollowed",
     .routes = {{"/a", TestResponse::Redirect("{https}/feed")},
                {"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{http}/a",
     .trustTestAuthority = true,
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "RedirectFromHttpsToHttpRefused",
     .routes = {{"/a", TestResponse::Redirect("{http}/feed")},
                {"/feed", TestResponse::Ok(kUtf8Feed)}},
     .address = "{https}/a",
     .trustTestAuthority = true,
     .ok = false,
     .errorPart = "redirect",
     .requestsAtAddress = 1},
    {.name = "RedirectToLocalFileRefused",
     .routes = {{"/a", TestResponse::Redirect("file:///etc/hostname")}},
     .address = "{http}/a",
     .ok = false,
     .requestsAtAddress = 1},
    {.name = "RedirectWithoutLocationFails",
     .routes = {{"/a", TestResponse::Status(302)}},
     .address = "{http}/a",
     .ok = false,
     .requestsAtAddress = 1},
    {.name = "NotFoundFails",
     .routes = {{"/feed", TestResponse::Status(404)}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "HTTP status 404",
     .requestsAtAddress = 1},
    {.name = "ServerErrorFails",
     .routes = {{"/feed", TestResponse::Status(500)}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "HTTP status 500",
     .requestsAtAddress = 1},
    {.name = "NoContentIsNoFailure",
     .routes = {{"/feed", TestResponse::Status(204)}},
     .address = "{http}/feed",
     .ok = true,
     .requestsAtAddress = 1},
    {.name = "ConnectionRefusedFails",
     .address = "{closed}/feed",
     .ok = false,
     .errorPart = "refused",
     .requestsAtAddress = 0},
    {.name = "ConnectionClosedWithoutAnswerFailsAfterOneRetry",
     .routes = {{"/feed", TestResponse::Close()}},
     .address = "{http}/feed",
     .ok = false,
     .requestsAtAddress = 2},
    {.name = "SilentServerFailsAtRequestLimit",
     .routes = {{"/feed", TestResponse::NeverAnswer()}},
     .address = "{http}/feed",
     .limits = WithRequestLimit(500ms),
     .ok = false,
     .errorPart = "timed out waiting",
     .requestsAtAddress = 1},
    {.name = "SilentServerFailsAtHeadersLimit",
     .routes = {{"/feed", TestResponse::NeverAnswer()}},
     .address = "{http}/feed",
     .limits = WithHeadersLimit(500ms),
     .ok = false,
     .errorPart = "headers too long or too slow",
     .requestsAtAddress = 1},
    {.name = "EndlessHeadersFailAtHeadersLimit",
     .routes = {{"/feed", TestResponse::EndlessHeaders()}},
     .address = "{http}/feed",
     .limits = WithHeadersLimit(500ms),
     .ok = false,
     .errorPart = "headers too long or too slow",
     .requestsAtAddress = 1},
    {.name = "EndlessContinueFailsAtHeadersLimit",
     .routes = {{"/feed", TestResponse::EndlessContinue()}},
     .address = "{http}/feed",
     .limits = WithHeadersLimit(500ms),
     .ok = false,
     .errorPart = "headers too long or too slow",
     .requestsAtAddress = 1},
    {.name = "SilentTlsHandshakeFailsAtConnectLimit",
     .address = "{https-on-plain}/feed",
     .trustTestAuthority = true,
     .limits = WithConnectLimit(500ms),
     .ok = false,
     .errorPart = "timed out connecting",
     .requestsAtAddress = 0},
    {.name = "SlowAnswerWithinLimitsArrives",
     .routes = {{"/feed", TestResponse::Ok(kUtf8Feed).After(300ms)}},
     .address = "{http}/feed",
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "BodyAtLimitArrives",
     .routes = {{"/feed", TestResponse::OfSize(kTestLimits.bodyBytes)}},
     .address = "{http}/feed",
     .ok = true,
     .body = Sized(kTestLimits.bodyBytes),
     .requestsAtAddress = 1},
    {.name = "BodyOverLimitFails",
     .routes = {{"/feed", TestResponse::OfSize(kTestLimits.bodyBytes + 1)}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "body longer",
     .requestsAtAddress = 1},
    {.name = "SlowDripWithinLimitsArrives",
     .routes = {{"/feed", TestResponse::Ok(Sized(1000)).Dripping(100, 50ms)}},
     .address = "{http}/feed",
     .ok = true,
     .body = Sized(1000),
     .requestsAtAddress = 1},
    {.name = "SlowDripPastRequestLimitFails",
     .routes = {{"/feed", TestResponse::Ok(Sized(1000)).Dripping(50, 100ms)}},
     .address = "{http}/feed",
     .limits = WithRequestLimit(700ms),
     .ok = false,
     .errorPart = "timed out waiting",
     .requestsAtAddress = 1},
    {.name = "GzipBodyArrivesDecompressed",
     .routes = {{"/feed",
                 TestResponse::Ok(Gzip(kUtf8Feed)).WithHeader("Content-Encoding", "gzip")}},
     .address = "{http}/feed",
     .ok = true,
     .body = kUtf8Feed,
     .requestsAtAddress = 1},
    {.name = "GzipBodyOverLimitOnceDecompressedFails",
     .routes = {{"/feed", TestResponse::Ok(Gzip(Sized(kTestLimits.bodyBytes + 1)))
                              .WithHeader("Content-Encoding", "gzip")}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "body longer",
     .requestsAtAddress = 1},
    {.name = "CorruptGzipNamesTheEncoding",
     .routes = {{"/feed",
                 TestResponse::Ok("no gzip at all").WithHeader("Content-Encoding", "gzip")}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "body could not be decompressed (gzip)",
     .requestsAtAddress = 1},
    {.name = "UnknownEncodingIsSaidNotSupported",
     .routes = {{"/feed", TestResponse::Ok(kUtf8Feed).WithHeader("Content-Encoding", "xz")}},
     .address = "{http}/feed",
     .ok = false,
     .errorPart = "body could not be decompressed (xz: not supported)",
     .requestsAtAddress = 1},
    {.name = "FtpAddressRefused",
     .address = "ftp://127.0.0.1/feed",
     .ok = false,
     .errorPart = "not an http",
     .requestsAtAddress = 0},
    {.name = "FileAddressRefused",
     .address = "file:///etc/hostname",
     .ok = false,
     .errorPart = "not an http",
     .requestsAtAddress = 0},
    {.name = "EmptyAddressRefused",
     .address = "",
     .ok = false,
     .errorPart = "not an http",
     .requestsAtAddress = 0},
    {.name = "AddressWithoutHostRefused",
     .address = "http:/feed",
     .ok = false,
     .errorPart = "not an http",
     .requestsAtAddress = 0},
};

class FetchTest : public testing::TestWithParam<FetchCase> {
 protected:
  // A fatal failure in SetUp makes GoogleTest leave out the test body, so no case runs without its
  // servers.
  void SetUp() override { ASSERT_TRUE(feeds_.Listening()); }

  LoopbackFeeds feeds_;
  SystemClock clock_;
};

TEST_P(FetchTest, EndsAsExpected) {
  const FetchCase& test = GetParam();
  // Everything is served before the fetch starts, as a redirect may lead to any of the case's
  // routes.
  for (const Route& route : test.routes) feeds_.Serve(route);
  FeedDownloader downloader(clock_, test.limits);
  if (test.trustTestAuthority) downloader.TrustAlso(HttpTestServer::Authority());
  // Connected before Fetch, so that even a report made during that call would be counted.
  FinishedFetches finished(downloader);

  // The ports are known only once the servers listen, so the placeholders are filled in here and
  // not in the table.
  const QUrl address(feeds_.Expand(test.address));
  const FeedDownloader::FetchId id = downloader.Fetch(address);
  // A caller learns the id from the return value, so an earlier report could not be matched to its
  // fetch. This holds for refused addresses too, which need no network.
  EXPECT_EQ(finished.reports, 0) << "reported before Fetch returned";
  const std::optional<FetchResult> result = finished.WaitFor(id);

  ASSERT_TRUE(result.has_value()) << "never reported";
  const QString reason = DescribeFeedFailureInEnglish(result->failure);
  EXPECT_EQ(result->ok, test.ok) << reason.toStdString();
  if (test.ok) {
    EXPECT_EQ(result->body, test.body);
  } else {
    // A failed fetch hands over no partial body, even when bytes had arrived before the limit was
    // passed.
    EXPECT_TRUE(result->body.isEmpty());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(reason.contains(test.errorPart, Qt::CaseInsensitive)) << reason.toStdString();
  }
  // The path alone is looked up, so the count is the same whether the address named the http or
  // the https port.
  EXPECT_EQ(feeds_.RequestCount(address.path()), test.requestsAtAddress);
  EXPECT_EQ(finished.reports, 1);
}

INSTANTIATE_TEST_SUITE_P(Download, FetchTest, testing::ValuesIn(kFetchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A hostile server's answer that inflates to 1 GiB from about 1 MiB on the wire: cut where it
// passes the limit, not held until the request's time runs out, and with nothing aborted twice.
TEST(CompressionBombTest, IsCutAsTooLargeOnceItPassesTheLimit) {
  const struct {
    const char* name;
    Deflated form;
    const char* encoding;
  } bombs[] = {{"gzip", Deflated::kGzip, "gzip"},
               {"zlib", Deflated::kZlib, "deflate"},
               {"bare deflate", Deflated::kRaw, "deflate"}};
  // Held until the request's time runs out, it would fail as timed out instead.
  const DownloadLimits limits{2s, 5s, DownloadLimits{}.bodyBytes};
  // Each form gets its own server, downloader and collector, so no connection or report carries
  // over to the next.
  for (const auto& [name, form, encoding] : bombs) {
    LoopbackFeeds feeds;
    ASSERT_TRUE(feeds.Listening());
    feeds.Serve({"/bomb", TestResponse::Ok(CompressionBomb(form, qint64{1} << 30))
                              .WithHeader("Content-Encoding", encoding)});
    SystemClock clock;
    FeedDownloader downloader(clock, limits);
    FinishedFetches finished(downloader);
    // Has to exist before the fetch to catch what Qt prints during it; aborting a reply twice
    // would show up here.
    const QtWarnings warnings;
    const std::optional<FetchResult> result =
        finished.WaitFor(downloader.Fetch(QUrl(feeds.Expand("{http}/bomb"))));

    ASSERT_TRUE(result.has_value()) << name;
    EXPECT_FALSE(result->ok) << name;
    // The kind is checked rather than the text, as it tells a cut at the limit from a timeout or a
    // decompression failure.
    EXPECT_EQ(result->failure.kind, FeedFailure::Kind::kBodyTooLong)
        << name << ": " << DescribeFeedFailureInEnglish(result->failure).toStdString();
    EXPECT_TRUE(result->body.isEmpty()) << name;
    EXPECT_EQ(warnings.Texts().join(QLatin1Char('\n')).toStdString(), "") << name;
  }
}

class DownloaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // Listen gives the port it took, or 0 on failure. Tests that need more ports call it again on
    // the same server, and the routes then answer on all of them.
    port_ = server_.Listen();
    ASSERT_NE(port_, 0);
  }

  HttpTestServer server_;
  quint16 port_ = 0;
  // Members are initialised in the order they are declared: the downloader takes the clock, and
  // the collector connects to the downloader, so these three must keep their order.
  SystemClock clock_;
  FeedDownloader downloader_{clock_, kTestLimits};
  FinishedFetches finished_{downloader_};
};

TEST_F(DownloaderTest, SendsTheHeadersFeedServersExpect) {
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/feed"))));

  const QList<RecordedRequest> requests = server_.Requests("/feed");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].headers.value("accept"), "text/html, */*");
  // The two literals are joined at compile time, so TEKVINO_VERSION has to be a string literal.
  EXPECT_EQ(requests[0].headers.value("user-agent"), "Tekvino/" TEKVINO_VERSION);
}

// What the reader needs besides the body: where the feed now stands, and what its server
// says it is written in.
TEST_F(DownloaderTest, TellsTheAddressARedirectGaveAndTheCharsetTheServerNamed) {
  server_.Route("/stary", TestResponse::Redirect(server_.Url(port_, "/nowy/feed").toEncoded()));
  // The charset is quoted in the header and expected without quotes below. It also contradicts the
  // body, which is UTF-8: the downloader passes on what the server said and does not check it.
  server_.Route("/nowy/feed",
                TestResponse::Ok(kUtf8Feed, "application/rss+xml; charset=\"UTF-16LE\""));
  server_.Route("/plain", TestResponse::Ok(kUtf8Feed, "text/xml"));

  const std::optional<FetchResult> moved =
      finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/stary")));
  ASSERT_TRUE(moved && moved->ok);
  EXPECT_EQ(moved->redirectedTo, server_.Url(port_, "/nowy/feed"));
  EXPECT_EQ(moved->charset, "UTF-16LE");

  const std::optional<FetchResult> plain =
      finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/plain")));
  ASSERT_TRUE(plain && plain->ok);
  // Empty means that the feed stands where it was asked for, and likewise that the server named no
  // charset.
  EXPECT_TRUE(plain->redirectedTo.isEmpty());
  EXPECT_TRUE(plain->charset.isEmpty());
}

TEST_F(DownloaderTest, SendsCookiesBackOnLaterRequests) {
  // The two addresses have separate network managers, so the cookie reaches the second only if the
  // downloader shares cookies between them. Path=/ makes it valid beyond /first.
  server_.Route("/first", TestResponse::Ok(kUtf8Feed).WithHeader("Set-Cookie", "visit=1; Path=/"));
  server_.Route("/second", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/first"))));
  // Fetched only after the first has ended, since the cookie is not known before its answer.
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/second"))));

  const QList<RecordedRequest> first = server_.Requests("/first");
  const QList<RecordedRequest> second = server_.Requests("/second");
  ASSERT_EQ(first.size(), 1);
  ASSERT_EQ(second.size(), 1);
  EXPECT_FALSE(first[0].headers.contains("cookie"));
  // Only the name and value go back; the Path attribute is for the client alone.
  EXPECT_EQ(second[0].headers.value("cookie"), "visit=1");
}

// Every feed address has a network manager, and so a thread, of its own while it is asked.
// One whose request was given up stays: its server may still keep that thread busy.
TEST_F(DownloaderTest, NetworkManagersGoWithTheirRequestsUnlessTheRequestWasGivenUp) {
  // The headers limit of 5 s lies beyond the request limit of 1 s, so the silent server ends as
  // kAnswerTimeout and not as kHeadersTimeout.
  FeedDownloader downloader(clock_, {2s, 1s, 64 * 1024, 5s});
  FinishedFetches finished(downloader);
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
  server_.Route("/missing", TestResponse::Status(404));
  server_.Route("/silent", TestResponse::NeverAnswer());
  // Counts through the QObject tree, so it relies on the managers being descendants of the
  // downloader.
  const auto managers = [&downloader] {
    return downloader.findChildren<QNetworkAccessManager*>().size();
  };
  downloader.Fetch(server_.Url(port_, "/feed"));
  downloader.Fetch(server_.Url(port_, "/missing"));
  const FeedDownloader::FetchId silent = downloader.Fetch(server_.Url(port_, "/silent"));
  // No event loop has run since the first Fetch, so none of the three can have ended yet.
  EXPECT_EQ(managers(), 3);

  ASSERT_TRUE(finished.WaitForCount(3));
  EXPECT_EQ(finished.results.value(silent).failure.kind, FeedFailure::Kind::kAnswerTimeout);
  // Waits because a manager may go a little after its result is reported. The 404 counts as a
  // request that ended by itself, so only the silent one's manager is left.
  EXPECT_TRUE(QTest::qWaitFor([&] { return managers() == 1; })) << managers();

  // The kept one serves its address again, and goes once a request there ends by itself.
  server_.Route("/silent", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished.WaitFor(downloader.Fetch(server_.Url(port_, "/silent"))));
  EXPECT_TRUE(QTest::qWaitFor([&] { return managers() == 0; })) << managers();
}

TEST_F(DownloaderTest, FiftyFeedsOnTheirOwnPortsAllArriveInParallel) {
  constexpr int kFeeds = 50;
  // One after another, fifty answers of 200 ms would take 10 s, past the request limit of 5 s. The
  // later feeds arrive only if the fetches overlap.
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed).After(200ms));
  std::vector<FeedDownloader::FetchId> ids;
  for (int i = 0; i < kFeeds; ++i) {
    // A port for each feed keeps them out of one another's way, as Qt limits connections per host
    // and port.
    const quint16 port = server_.Listen();
    ASSERT_NE(port, 0);
    ids.push_back(downloader_.Fetch(server_.Url(port, "/feed")));
  }

  ASSERT_TRUE(finished_.WaitForCount(kFeeds));
  for (const FeedDownloader::FetchId id : ids) {
    EXPECT_TRUE(finished_.results.value(id).ok)
        << DescribeFeedFailureInEnglish(finished_.results.value(id).failure).toStdString();
  }
  QSet<quint16> ports;
  for (const RecordedRequest& request : server_.Requests("/feed")) ports.insert(request.port);
  // Fifty ports and fifty requests together mean that each port was asked once, with no retry.
  EXPECT_EQ(ports.size(), kFeeds);
  EXPECT_EQ(server_.RequestCount("/feed"), kFeeds);
}

TEST_F(DownloaderTest, FeedsStillWaitingForAConnectionFailAtTheRequestLimit) {
  // Qt opens six connections to one host and port; the seventh feed waits for a free one.
  FeedDownloader downloader(clock_, {2s, 1s, 64 * 1024, 5s});
  FinishedFetches finished(downloader);
  server_.Route("/silent", TestResponse::NeverAnswer());
  std::vector<FeedDownloader::FetchId> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(downloader.Fetch(server_.Url(port_, "/silent")));

  ASSERT_TRUE(finished.WaitForCount(7));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(finished.results.value(ids[i]).failure.kind, FeedFailure::Kind::kAnswerTimeout);
  }
  // All seven limits end together: on a slow machine the first six may free their connections
  // just before the seventh's limit ends, and it is asked for a moment. Either way it ends
  // at the same limit as the others.
  const FeedFailure::Kind seventh = finished.results.value(ids[6]).failure.kind;
  EXPECT_TRUE(seventh == FeedFailure::Kind::kWaitedForConnection ||
              seventh == FeedFailure::Kind::kAnswerTimeout);
  // The seventh may never reach the server, so six is allowed as well; more than seven would mean
  // a request was sent twice.
  EXPECT_LE(server_.RequestCount("/silent"), 7);
}

// Twelve hostile feeds on one host: each that reaches a connection ends at the headers limit,
// every one is reported within the request limit, and a good feed behind them on that host
// and one on another host arrive.
TEST_F(DownloaderTest, HostileFeedsOnOneHostLeaveTheOtherFeedsTheirAnswers) {
  for (const TestResponse& hostile : {TestResponse::NeverAnswer(), TestResponse::EndlessHeaders(),
                                      TestResponse::EndlessContinue()}) {
    // Room to spare for a busy machine: the two turns need two seconds of the eight.
    FeedDownloader downloader(clock_, {2s, 8s, 64 * 1024, 1s});
    FinishedFetches finished(downloader);
    // Replaces the answer of the round before, as the server is shared by all three rounds while
    // the downloader is new in each.
    server_.Route("/hostile", hostile);
    server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
    // Another port stands in for another host, because Qt counts its connections by host and port
    // together.
    const quint16 otherPort = server_.Listen();
    ASSERT_NE(otherPort, 0);
    const FeedDownloader::FetchId elsewhere = downloader.Fetch(server_.Url(otherPort, "/feed"));
    for (int i = 0; i < 12; ++i) downloader.Fetch(server_.Url(port_, "/hostile"));
    // Asked last, so the twelve hostile requests are already ahead of it.
    const FeedDownloader::FetchId behind = downloader.Fetch(server_.Url(port_, "/feed"));

    // Twelve hostile feeds and the two good ones. Waiting for all of them also proves that none is
    // left without a report.
    ASSERT_TRUE(finished.WaitForCount(14));
    EXPECT_EQ(finished.results.value(elsewhere).body, kUtf8Feed);
    EXPECT_EQ(finished.results.value(behind).body, kUtf8Feed)
        << DescribeFeedFailureInEnglish(finished.results.value(behind).failure).toStdString();
    // The ids of the hostile feeds were not kept, so they are recognised as those that are neither
    // of the good two.
    for (const auto& [id, result] : finished.results.asKeyValueRange()) {
      if (id != elsewhere && id != behind) {
        // Qt may be slow to take a flooding connection down: the feeds after it may still be
        // waiting when the request limit ends them.
        EXPECT_TRUE(result.failure.kind == FeedFailure::Kind::kHeadersTimeout ||
                    result.failure.kind == FeedFailure::Kind::kWaitedForConnection)
            << DescribeFeedFailureInEnglish(result.failure).toStdString();
      }
    }
  }
}

TEST_F(DownloaderTest, AbortAllReportsNothingAndLeavesTheDownloaderUsable) {
  server_.Route("/silent", TestResponse::NeverAnswer());
  server_.Route("/slow", TestResponse::Ok(kUtf8Feed).After(100ms));
  // Answers later than the slow one would: a report of the slow one would come before it.
  server_.Route("/later", TestResponse::Ok(kUtf8Feed).After(300ms));
  downloader_.Fetch(server_.Url(port_, "/silent"));
  downloader_.Fetch(server_.Url(port_, "/slow"));
  // Refused without any network, but its report is still to come, as Fetch never reports before it
  // returns. AbortAll has to drop that one too.
  downloader_.Fetch(QUrl("ftp://127.0.0.1/feed"));

  // Called before the event loop has run, so all three fetches are still unreported.
  downloader_.AbortAll();
  const std::optional<FetchResult> after =
      finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/later")));

  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(after->ok);
  // The one report is that of the later fetch. Anything else would be a report of an aborted one.
  EXPECT_EQ(finished_.reports, 1);
}

TEST_F(DownloaderTest, DestroyedWhileRequestsRunWithoutReportingThem) {
  server_.Route("/silent", TestResponse::NeverAnswer());
  // Declared outside the block, so it outlives the downloader and a report made during destruction
  // would still be counted.
  int reports = 0;
  {
    FeedDownloader downloader(clock_, kTestLimits);
    QObject::connect(&downloader, &FeedDownloader::finished, [&reports] { ++reports; });
    downloader.Fetch(server_.Url(port_, "/silent"));
    // Makes sure the request has reached the server, so the destructor meets a running request and
    // not one that has yet to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.RequestCount("/silent") == 1; }));
  }
  // Another request's answer shows the event loop has run what the network did meanwhile.
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/feed"))));
  EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace tekvino
