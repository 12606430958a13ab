#include "net/FeedDownloader.h"

#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/net/FinishedFetches.h"
#include "tests/support/Gzip.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestResponse.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

const QByteArray kUtf8Feed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item>"
    "<title>Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 "
    "ja\xc5\xba\xc5\x84</title>"
    "</item></channel></rss>";
const QByteArray kWin1250Feed =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?><rss><channel><item>"
    "<title>Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1</title>"
    "</item></channel></rss>";

constexpr DownloadLimits kTestLimits{2s, 5s, 64 * 1024};

constexpr DownloadLimits WithRequestLimit(std::chrono::milliseconds request) {
  return {kTestLimits.connect, request, kTestLimits.bodyBytes};
}

constexpr DownloadLimits WithConnectLimit(std::chrono::milliseconds connect) {
  return {connect, kTestLimits.request, kTestLimits.bodyBytes};
}

QByteArray Sized(qsizetype bytes) { return QByteArray(bytes, 'x'); }

struct Route {
  QString path;
  TestResponse response;
};

// Addresses may name the test's ports: {http} and {https} are the server's plain and TLS
// ports, {https-on-plain} speaks TLS to the plain port, {closed} is a port nobody listens on.
struct FetchCase {
  const char* name;
  std::vector<Route> routes;
  QString address;
  bool trustTestAuthority;
  DownloadLimits limits;
  bool ok;
  QByteArray body;        // when ok
  QString errorPart;      // when failing: part of the reason given
  int requestsAtAddress;  // how often the server saw the address's own path
};

void PrintTo(const FetchCase& test, std::ostream* out) { *out << test.name; }

const FetchCase kFetchCases[] = {
    {"Utf8BodyArrivesUntouched",
     {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"Windows1250BodyArrivesUntouched",
     {{"/feed", TestResponse::Ok(kWin1250Feed, "text/xml; charset=windows-1250")}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     kWin1250Feed,
     {},
     1},
    {"HttpsWithTrustedAuthorityArrives",
     {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{https}/feed",
     true,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"HttpsWithUnknownAuthorityFails",
     {{"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{https}/feed",
     false,
     kTestLimits,
     false,
     {},
     "SSL",
     0},
    {"OneRedirectFollowed",
     {{"/a", TestResponse::Redirect("{http}/feed")}, {"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{http}/a",
     false,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"TwoRedirectsFollowed",
     {{"/a", TestResponse::Redirect("{http}/b", 301)},
      {"/b", TestResponse::Redirect("{http}/feed")},
      {"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{http}/a",
     false,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"ThirdRedirectInARowFails",
     {{"/a", TestResponse::Redirect("{http}/b")},
      {"/b", TestResponse::Redirect("{http}/c")},
      {"/c", TestResponse::Redirect("{http}/feed")},
      {"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{http}/a",
     false,
     kTestLimits,
     false,
     {},
     "redirect",
     1},
    {"RedirectFromHttpToHttpsFollowed",
     {{"/a", TestResponse::Redirect("{https}/feed")}, {"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{http}/a",
     true,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"RedirectFromHttpsToHttpRefused",
     {{"/a", TestResponse::Redirect("{http}/feed")}, {"/feed", TestResponse::Ok(kUtf8Feed)}},
     "{https}/a",
     true,
     kTestLimits,
     false,
     {},
     "redirect",
     1},
    {"RedirectToLocalFileRefused",
     {{"/a", TestResponse::Redirect("file:///etc/hostname")}},
     "{http}/a",
     false,
     kTestLimits,
     false,
     {},
     {},
     1},
    {"RedirectWithoutLocationFails",
     {{"/a", TestResponse::Status(302)}},
     "{http}/a",
     false,
     kTestLimits,
     false,
     {},
     {},
     1},
    {"NotFoundFails",
     {{"/feed", TestResponse::Status(404)}},
     "{http}/feed",
     false,
     kTestLimits,
     false,
     {},
     "HTTP status 404",
     1},
    {"ServerErrorFails",
     {{"/feed", TestResponse::Status(500)}},
     "{http}/feed",
     false,
     kTestLimits,
     false,
     {},
     "HTTP status 500",
     1},
    {"NoContentIsNoFailure",
     {{"/feed", TestResponse::Status(204)}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     {},
     {},
     1},
    {"ConnectionRefusedFails", {}, "{closed}/feed", false, kTestLimits, false, {}, "refused", 0},
    {"ConnectionClosedWithoutAnswerFailsAfterOneRetry",
     {{"/feed", TestResponse::Close()}},
     "{http}/feed",
     false,
     kTestLimits,
     false,
     {},
     {},
     2},
    {"SilentServerFailsAtRequestLimit",
     {{"/feed", TestResponse::NeverAnswer()}},
     "{http}/feed",
     false,
     WithRequestLimit(500ms),
     false,
     {},
     "timed out waiting",
     1},
    {"SilentTlsHandshakeFailsAtConnectLimit",
     {},
     "{https-on-plain}/feed",
     true,
     WithConnectLimit(500ms),
     false,
     {},
     "timed out connecting",
     0},
    {"SlowAnswerWithinLimitsArrives",
     {{"/feed", TestResponse::Ok(kUtf8Feed).After(300ms)}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"BodyAtLimitArrives",
     {{"/feed", TestResponse::OfSize(kTestLimits.bodyBytes)}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     Sized(kTestLimits.bodyBytes),
     {},
     1},
    {"BodyOverLimitFails",
     {{"/feed", TestResponse::OfSize(kTestLimits.bodyBytes + 1)}},
     "{http}/feed",
     false,
     kTestLimits,
     false,
     {},
     "body longer",
     1},
    {"SlowDripWithinLimitsArrives",
     {{"/feed", TestResponse::Ok(Sized(1000)).Dripping(100, 50ms)}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     Sized(1000),
     {},
     1},
    {"SlowDripPastRequestLimitFails",
     {{"/feed", TestResponse::Ok(Sized(1000)).Dripping(50, 100ms)}},
     "{http}/feed",
     false,
     WithRequestLimit(700ms),
     false,
     {},
     "timed out waiting",
     1},
    {"GzipBodyArrivesDecompressed",
     {{"/feed", TestResponse::Ok(Gzip(kUtf8Feed)).WithHeader("Content-Encoding", "gzip")}},
     "{http}/feed",
     false,
     kTestLimits,
     true,
     kUtf8Feed,
     {},
     1},
    {"GzipBodyOverLimitOnceDecompressedFails",
     {{"/feed", TestResponse::Ok(Gzip(Sized(kTestLimits.bodyBytes + 1)))
                    .WithHeader("Content-Encoding", "gzip")}},
     "{http}/feed",
     false,
     kTestLimits,
     false,
     {},
     "body longer",
     1},
    {"FtpAddressRefused",
     {},
     "ftp://127.0.0.1/feed",
     false,
     kTestLimits,
     false,
     {},
     "not an http",
     0},
    {"FileAddressRefused",
     {},
     "file:///etc/hostname",
     false,
     kTestLimits,
     false,
     {},
     "not an http",
     0},
    {"EmptyAddressRefused", {}, "", false, kTestLimits, false, {}, "not an http", 0},
    {"AddressWithoutHostRefused",
     {},
     "http:/feed",
     false,
     kTestLimits,
     false,
     {},
     "not an http",
     0},
};

quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

class FetchTest : public testing::TestWithParam<FetchCase> {
 protected:
  void SetUp() override {
    const quint16 plain = server_.Listen();
    const quint16 tls = server_.Listen(HttpTestServer::Transport::kTls);
    ASSERT_NE(plain, 0);
    ASSERT_NE(tls, 0);
    ports_ = {{"{http}", QStringLiteral("http://127.0.0.1:%1").arg(plain)},
              {"{https}", QStringLiteral("https://127.0.0.1:%1").arg(tls)},
              {"{https-on-plain}", QStringLiteral("https://127.0.0.1:%1").arg(plain)},
              {"{closed}", QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort())}};
  }

  QString Expand(QString text) const {
    for (const auto& [name, base] : ports_) text.replace(name, base);
    return text;
  }

  HttpTestServer server_;
  std::vector<std::pair<QString, QString>> ports_;
};

TEST_P(FetchTest, EndsAsExpected) {
  const FetchCase& test = GetParam();
  for (Route route : test.routes) {
    for (auto& [name, value] : route.response.headers) {
      value = Expand(QString::fromUtf8(value)).toUtf8();
    }
    server_.Route(route.path, route.response);
  }
  FeedDownloader downloader(test.limits);
  if (test.trustTestAuthority) downloader.TrustAlso(HttpTestServer::Authority());
  FinishedFetches finished(downloader);

  const QUrl address(Expand(test.address));
  const FeedDownloader::FetchId id = downloader.Fetch(address);
  EXPECT_EQ(finished.reports, 0) << "reported before Fetch returned";
  const std::optional<FetchResult> result = finished.WaitFor(id);

  ASSERT_TRUE(result.has_value()) << "never reported";
  EXPECT_EQ(result->ok, test.ok) << result->error.toStdString();
  if (test.ok) {
    EXPECT_EQ(result->body, test.body);
    EXPECT_TRUE(result->error.isEmpty());
  } else {
    EXPECT_TRUE(result->body.isEmpty());
    EXPECT_FALSE(result->error.isEmpty());
    EXPECT_TRUE(result->error.contains(test.errorPart, Qt::CaseInsensitive))
        << result->error.toStdString();
  }
  EXPECT_EQ(server_.RequestCount(address.path()), test.requestsAtAddress);
  EXPECT_EQ(finished.reports, 1);
}

INSTANTIATE_TEST_SUITE_P(Download, FetchTest, testing::ValuesIn(kFetchCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DownloaderTest : public testing::Test {
 protected:
  void SetUp() override {
    port_ = server_.Listen();
    ASSERT_NE(port_, 0);
  }

  HttpTestServer server_;
  quint16 port_ = 0;
  FeedDownloader downloader_{kTestLimits};
  FinishedFetches finished_{downloader_};
};

TEST_F(DownloaderTest, SendsTheHeadersFeedServersExpect) {
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/feed"))));

  const QList<RecordedRequest> requests = server_.Requests("/feed");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].headers.value("accept"), "text/html, */*");
  EXPECT_EQ(requests[0].headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST_F(DownloaderTest, SendsCookiesBackOnLaterRequests) {
  server_.Route("/first", TestResponse::Ok(kUtf8Feed).WithHeader("Set-Cookie", "visit=1; Path=/"));
  server_.Route("/second", TestResponse::Ok(kUtf8Feed));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/first"))));
  ASSERT_TRUE(finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/second"))));

  const QList<RecordedRequest> first = server_.Requests("/first");
  const QList<RecordedRequest> second = server_.Requests("/second");
  ASSERT_EQ(first.size(), 1);
  ASSERT_EQ(second.size(), 1);
  EXPECT_FALSE(first[0].headers.contains("cookie"));
  EXPECT_EQ(second[0].headers.value("cookie"), "visit=1");
}

TEST_F(DownloaderTest, FiftyFeedsOnTheirOwnPortsAllArriveInParallel) {
  constexpr int kFeeds = 50;
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed).After(200ms));
  std::vector<FeedDownloader::FetchId> ids;
  for (int i = 0; i < kFeeds; ++i) {
    const quint16 port = server_.Listen();
    ASSERT_NE(port, 0);
    ids.push_back(downloader_.Fetch(server_.Url(port, "/feed")));
  }

  ASSERT_TRUE(finished_.WaitForCount(kFeeds));
  for (const FeedDownloader::FetchId id : ids) {
    EXPECT_TRUE(finished_.results.value(id).ok) << finished_.results.value(id).error.toStdString();
  }
  QSet<quint16> ports;
  for (const RecordedRequest& request : server_.Requests("/feed")) ports.insert(request.port);
  EXPECT_EQ(ports.size(), kFeeds);
  EXPECT_EQ(server_.RequestCount("/feed"), kFeeds);
}

TEST_F(DownloaderTest, FeedsWaitingForAConnectionToTheirHostAreNotTimedOutForTheWait) {
  // Qt opens six connections to one host and port; the seventh feed waits for the first answer.
  FeedDownloader downloader({2s, 1500ms, 64 * 1024});
  FinishedFetches finished(downloader);
  server_.Route("/slow", TestResponse::Ok(kUtf8Feed).After(1000ms));
  std::vector<FeedDownloader::FetchId> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(downloader.Fetch(server_.Url(port_, "/slow")));

  ASSERT_TRUE(finished.WaitForCount(7));
  for (const FeedDownloader::FetchId id : ids) {
    EXPECT_TRUE(finished.results.value(id).ok) << finished.results.value(id).error.toStdString();
  }
}

TEST_F(DownloaderTest, AbortAllReportsNothingAndLeavesTheDownloaderUsable) {
  server_.Route("/silent", TestResponse::NeverAnswer());
  server_.Route("/slow", TestResponse::Ok(kUtf8Feed).After(100ms));
  server_.Route("/feed", TestResponse::Ok(kUtf8Feed));
  downloader_.Fetch(server_.Url(port_, "/silent"));
  downloader_.Fetch(server_.Url(port_, "/slow"));
  downloader_.Fetch(QUrl("ftp://127.0.0.1/feed"));

  downloader_.AbortAll();
  const std::optional<FetchResult> after =
      finished_.WaitFor(downloader_.Fetch(server_.Url(port_, "/feed")));
  QTest::qWait(300);  // time for the slow answer, which must not be reported

  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(after->ok);
  EXPECT_EQ(finished_.reports, 1);
}

TEST_F(DownloaderTest, DestroyedWhileRequestsRunWithoutReportingThem) {
  server_.Route("/silent", TestResponse::NeverAnswer());
  int reports = 0;
  {
    FeedDownloader downloader(kTestLimits);
    QObject::connect(&downloader, &FeedDownloader::finished, [&reports] { ++reports; });
    downloader.Fetch(server_.Url(port_, "/silent"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.RequestCount("/silent") == 1; }));
  }
  QTest::qWait(100);
  EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace tekvino
