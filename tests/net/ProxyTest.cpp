// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "common/FeedFailureInEnglish.h"
#include "engine/Clock.h"
#include "net/FeedDownloader.h"
#include "tests/net/FinishedFetches.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/RecordingProxy.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestResponse.h"

namespace tekvino {
namespace {

// Fetches feeds under different proxy variables and tells which way each request went from two
// records: the request lines kept by the proxy and the request count of the server. A test sets
// its variables through ScopedEnvironment before the FeedDownloader is built, and they stay set
// until the fetch has been reported. The parameterised test at the end puts a refusing proxy in
// place and checks the kind and the wording of the failure.
const QByteArray kProxiedFeed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item>"
    "<title>Feed item behind a proxy</title></item></channel></rss>";
// .invalid never resolves: only a proxy can fetch it.
const QString kUnresolvable = QStringLiteral("http://feed.invalid/rss");

// Feeds fetched as the environment names its proxy, with a loopback proxy that keeps every
// request line it receives and a loopback server for what is fetched directly.
class ProxyTest : public testing::Test {
 protected:
  // The server listens twice, once plain and once with TLS, and the one /feed route serves both
  // ports. The proxy gets its own route for kUnresolvable, so it can answer that address itself
  // without any real host behind it.
  void SetUp() override {
    plainPort_ = server_.Listen();
    tlsPort_ = server_.Listen(HttpTestServer::Transport::kTls);
    ASSERT_NE(plainPort_, 0);
    ASSERT_NE(tlsPort_, 0);
    ASSERT_NE(proxy_.Listen(), 0);
    server_.Route("/feed", TestResponse::Ok(kProxiedFeed));
    proxy_.Route(kUnresolvable, TestResponse::Ok(kProxiedFeed));
  }

  // The collector is made before the fetch starts, so it is there when the report comes. A missing
  // report is recorded as a failure, and a default result is returned so that the caller can go
  // on.
  FetchResult Fetch(FeedDownloader& downloader, const QUrl& url) {
    FinishedFetches finished(downloader);
    const std::optional<FetchResult> result = finished.WaitFor(downloader.Fetch(url));
    EXPECT_TRUE(result.has_value()) << "never reported";
    return result.value_or(FetchResult{});
  }
  // Makes a new downloader for each call and lets it accept the test server's certificate
  // authority, without which fetches from the TLS port fail.
  FetchResult Fetch(const QUrl& url) {
    FeedDownloader downloader(clock_);
    downloader.TrustAlso(HttpTestServer::Authority());
    return Fetch(downloader, url);
  }
  // The host and port as they stand in a CONNECT request line.
  QByteArray TlsAuthority() const { return "127.0.0.1:" + QByteArray::number(tlsPort_); }

  SystemClock clock_;
  HttpTestServer server_;
  quint16 plainPort_ = 0;
  quint16 tlsPort_ = 0;
  RecordingProxy proxy_;
};

TEST_F(ProxyTest, WithoutProxySettingsFeedsAreFetchedDirectly) {
  const FetchResult result = Fetch(server_.Url(plainPort_, "/feed"));
  EXPECT_TRUE(result.ok) << DescribeFeedFailureInEnglish(result.failure).toStdString();
  EXPECT_EQ(result.body, kProxiedFeed);
  // The proxy is listening but no setting of this test names it, so it must have seen nothing.
  EXPECT_TRUE(proxy_.RequestLines().isEmpty());
}

TEST_F(ProxyTest, FeedWhoseHostDoesNotResolveIsFetchedThroughHttpProxy) {
  const ScopedEnvironment environment{{"http_proxy", proxy_.Address()}};
  const FetchResult result = Fetch(QUrl(kUnresolvable));
  EXPECT_TRUE(result.ok) << DescribeFeedFailureInEnglish(result.failure).toStdString();
  EXPECT_EQ(result.body, kProxiedFeed);
  // A plain HTTP request to a proxy carries the whole address in its request line, not just the
  // path.
  EXPECT_EQ(proxy_.RequestLines(),
            QList<QByteArray>{"GET " + kUnresolvable.toUtf8() + " HTTP/1.1"});
}

TEST_F(ProxyTest, UpperCaseNamesAreHonouredToo) {
  const ScopedEnvironment environment{{"HTTP_PROXY", proxy_.Address()}};
  EXPECT_TRUE(Fetch(QUrl(kUnresolvable)).ok);
  EXPECT_EQ(proxy_.RequestLines().size(), 1);
}

TEST_F(ProxyTest, HttpsGoesThroughATunnelAndTheCertificateIsStillChecked) {
  const ScopedEnvironment environment{{"https_proxy", proxy_.Address()}};
  const FetchResult trusted = Fetch(server_.Url(tlsPort_, "/feed"));
  EXPECT_TRUE(trusted.ok) << DescribeFeedFailureInEnglish(trusted.failure).toStdString();
  EXPECT_EQ(trusted.body, kProxiedFeed);

  // This downloader is made without TrustAlso, so it does not know the authority behind the
  // server's certificate.
  FeedDownloader untrusting(clock_);
  const FetchResult untrusted = Fetch(untrusting, server_.Url(tlsPort_, "/feed"));
  EXPECT_FALSE(untrusted.ok);
  EXPECT_EQ(untrusted.failure.kind, FeedFailure::Kind::kTls);
  EXPECT_TRUE(untrusted.failure.detail.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
      << untrusted.failure.detail.toStdString();

  // Inside a tunnel the proxy sees only the CONNECT line. Both fetches opened one, hence the same
  // line twice.
  const QByteArray connect = "CONNECT " + TlsAuthority() + " HTTP/1.1";
  EXPECT_EQ(proxy_.RequestLines(), (QList<QByteArray>{connect, connect}));
  // Only the trusted fetch counts: the other ended in the TLS handshake, before its request was
  // sent.
  EXPECT_EQ(server_.RequestCount("/feed"), 1);
}

TEST_F(ProxyTest, AddressesInNoProxyAreFetchedDirectly) {
  // The second name in the no_proxy list is the one that matches. It has no port, so it covers
  // both the plain and the TLS port.
  const ScopedEnvironment environment{{"http_proxy", proxy_.Address()},
                                      {"https_proxy", proxy_.Address()},
                                      {"no_proxy", "example.org,127.0.0.1"}};
  EXPECT_TRUE(Fetch(server_.Url(plainPort_, "/feed")).ok);
  EXPECT_TRUE(Fetch(server_.Url(tlsPort_, "/feed")).ok);
  EXPECT_TRUE(proxy_.RequestLines().isEmpty());
  EXPECT_EQ(server_.RequestCount("/feed"), 2);
}

TEST_F(ProxyTest, UpperCaseNoProxyIsHonouredToo) {
  const ScopedEnvironment environment{{"HTTP_PROXY", proxy_.Address()}, {"NO_PROXY", "127.0.0.1"}};
  EXPECT_TRUE(Fetch(server_.Url(plainPort_, "/feed")).ok);
  EXPECT_TRUE(proxy_.RequestLines().isEmpty());
}

struct RefusalCase {
  std::string name;
  QString address;  // {https} stands for the test server's TLS port
  FeedFailure::Kind kind;
  std::string reason;  // in tekvino-cli's words
};

// Lets GoogleTest print the case by its name.
void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

// The fixture already brings testing::Test, so only the parameter interface is added.
class ProxyRefusalTest : public ProxyTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ProxyRefusalTest, FeedFailsWithTheProxysReason) {
  // A second proxy beside the fixture's proxy_, and the only one the environment names here.
  RecordingProxy refusing(RecordingProxy::Manner::kRefuse);
  ASSERT_NE(refusing.Listen(), 0);
  const ScopedEnvironment environment{{"http_proxy", refusing.Address()},
                                      {"https_proxy", refusing.Address()}};
  QString address = GetParam().address;
  // Puts in the server's TLS address, whose port is known only once SetUp has run, too late for
  // the table below. An address without {https} stays as it is.
  address.replace(QStringLiteral("{https}"), server_.Url(tlsPort_, "").toString());
  const FetchResult result = Fetch(QUrl(address));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.body.isEmpty());
  const QString reason = DescribeFeedFailureInEnglish(result.failure);
  EXPECT_EQ(result.failure.kind, GetParam().kind) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QString::fromStdString(GetParam().reason), Qt::CaseInsensitive))
      << reason.toStdString();
  // The proxy was asked, and the server count below shows that the downloader did not fall back to
  // a direct connection after the refusal. That count tells most in the Tunnel case, whose server
  // could have been reached directly.
  EXPECT_FALSE(refusing.RequestLines().isEmpty());
  EXPECT_EQ(server_.RequestCount("/feed"), 0);
}

// The refused plain request comes back as an ordinary HTTP answer with a status. A refused tunnel
// never gets as far as an answer to the feed request, so it is told by its error text.
INSTANTIATE_TEST_SUITE_P(Refusals, ProxyRefusalTest,
                         testing::Values(RefusalCase{"PlainRequest", kUnresolvable,
                                                     FeedFailure::Kind::kHttpStatus, "403"},
                                         // Qt tells a refused tunnel only as an
                                         // unknown network error, in its own words.
                                         RefusalCase{"Tunnel", QStringLiteral("{https}/feed"),
                                                     FeedFailure::Kind::kNetwork, "proxy"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tekvino
