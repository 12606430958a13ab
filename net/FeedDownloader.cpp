// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

#include "common/WebUrl.h"
#include "net/FeedRequest.h"
#include "net/RetryAfter.h"
#include "net/UtcNow.h"

namespace tekvino {
namespace {

constexpr int kMaxRedirects = 2;
// Large bodies held at once, downloaded or waiting to be read: enough to keep the readers busy.
constexpr int kLargeBodies = 4;

}  // namespace

FeedDownloader::FeedDownloader(const Clock& clock, DownloadLimits limits, QObject* parent)
    : QObject(parent),
      clock_(clock),
      limits_(limits),
      bodyPlaces_(std::make_shared<BodyPlaces>(kLargeBodies)) {}

FeedDownloader::~FeedDownloader() { AbortAll(); }

void FeedDownloader::TrustAlso(const QList<QSslCertificate>& certificates) {
  tls_ = QSslConfiguration::defaultConfiguration();
  tls_->setCaCertificates(QSslConfiguration::systemCaCertificates() + certificates);
}

FeedDownloader::FetchId FeedDownloader::Fetch(const QUrl& url, Condition condition) {
  const FetchId id = ++lastId_;
  if (!IsWebUrl(url)) {
    Refuse(id, {.kind = FeedFailure::Kind::kNotWebAddress});
    return id;
  }
  if (const QDateTime askAgainAt = askAgainAt_.value(url), now = UtcNow(clock_);
      askAgainAt.isValid() && now < askAgainAt) {
    Refuse(id, AskedToWait(askAgainAt, now));
    return id;
  }

  QNetworkRequest request(url);
  request.setRawHeader("Accept", accept_);
  // Our own name: servers' rule sets turn away the agents that bad bots are known to send.
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tekvino/" TEKVINO_VERSION));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // Without a configuration of ours Qt builds its default one at the first https connection,
  // which spares a start without https feeds loading the TLS library.
  if (tls_) request.setSslConfiguration(*tls_);
  // Asked for here, Qt leaves the body compressed: FeedRequest inflates it piece by piece as it
  // arrives and stops at the body limit. Qt's own decompression holds as much as a whole
  // received piece inflates to, and when it gives up it never finishes the reply.
  request.setRawHeader("Accept-Encoding", "gzip, deflate");
  if (const auto known = validators_.constFind(url);
      condition == Condition::kIfChanged && known != validators_.cend()) {
    if (!known->etag.isEmpty()) request.setRawHeader("If-None-Match", known->etag);
    if (!known->lastModified.isEmpty()) {
      request.setRawHeader("If-Modified-Since", known->lastModified);
    }
  }

  auto* feedRequest =
      new FeedRequest(managers_.Lend(url).get(request), limits_, clock_, bodyPlaces_, this);
  pending_.insert(id, {feedRequest, url});
  connect(feedRequest, &FeedRequest::done, this,
          [this, id, url, feedRequest](const FetchResult& result) {
            managers_.Return(url, feedRequest->GaveUp());
            Remember(url, result);
            Report(id, result);
          });
  return id;
}

void FeedDownloader::Refuse(FetchId id, const FeedFailure& reason) {
  pending_.insert(id, {});
  QTimer::singleShot(0, this, [this, id, reason] {
    FetchResult result;
    result.failure = reason;
    Report(id, result);
  });
}

void FeedDownloader::Remember(const QUrl& url, const FetchResult& result) {
  if (!result.ok && result.failure.kind == FeedFailure::Kind::kAskedToWait)
    askAgainAt_.insert(url, result.failure.askAgainAt);
  else
    askAgainAt_.remove(url);
  if (!result.ok || result.notModified) return;
  if (result.etag.isEmpty() && result.lastModified.isEmpty()) {
    validators_.remove(url);
  } else {
    validators_.insert(url, {result.etag, result.lastModified});
  }
}

void FeedDownloader::AbortAll() {
  for (const Pending& pending : std::exchange(pending_, {})) {
    if (pending.request == nullptr) continue;
    delete pending.request;
    managers_.Return(pending.address, true);
  }
}

void FeedDownloader::Report(FetchId id, const FetchResult& result) {
  const auto found = pending_.constFind(id);
  if (found == pending_.cend()) return;
  if (FeedRequest* request = found->request) request->deleteLater();
  pending_.erase(found);
  emit finished(id, result);
}

}  // namespace tekvino
