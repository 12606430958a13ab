#include "net/FeedRequest.h"

#include <QNetworkRequest>

#include "net/RetryAfter.h"

namespace tekvino {
namespace {

constexpr int kNotModified = 304;
constexpr int kTooManyRequests = 429;
constexpr int kServiceUnavailable = 503;

}  // namespace

FeedRequest::FeedRequest(QNetworkReply* reply, const DownloadLimits& limits, QObject* parent)
    : QObject(parent), reply_(reply), maxBodyBytes_(limits.bodyBytes) {
  // Both limits start only when the request leaves Qt's queue of requests waiting for a free
  // connection to their host: many feeds of one site must not fail for waiting their turn.
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(limits.connect);
  connect(&connectTimer_, &QTimer::timeout, this,
          [this] { Fail(QStringLiteral("timed out connecting")); });
  requestTimer_.setSingleShot(true);
  requestTimer_.setInterval(limits.request);
  connect(&requestTimer_, &QTimer::timeout, this,
          [this] { Fail(QStringLiteral("timed out waiting for the whole answer")); });
  const auto startRequestTimer = [this] {
    if (!requestTimer_.isActive() && !finished_) requestTimer_.start();
  };
  connect(reply_, &QNetworkReply::socketStartedConnecting, this, [this, startRequestTimer] {
    connectTimer_.start();
    startRequestTimer();
  });
  connect(reply_, &QNetworkReply::requestSent, this, [this, startRequestTimer] {
    connectTimer_.stop();
    startRequestTimer();
  });
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { connectTimer_.stop(); });

  connect(reply_, &QNetworkReply::readyRead, this, &FeedRequest::ReadBody);
  connect(reply_, &QNetworkReply::finished, this, &FeedRequest::Finish);
}

FeedRequest::~FeedRequest() {
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
  reply_->deleteLater();
}

bool FeedRequest::TakeBody() {
  body_ += reply_->readAll();
  return body_.size() <= maxBodyBytes_;
}

QString FeedRequest::BodyTooLong() const {
  return QStringLiteral("body longer than %1 bytes").arg(maxBodyBytes_);
}

void FeedRequest::ReadBody() {
  if (!TakeBody()) Fail(BodyTooLong());
}

void FeedRequest::Fail(const QString& reason) {
  if (finished_) return;
  failure_ = reason;
  reply_->abort();
  Finish();
}

void FeedRequest::Finish() {
  if (finished_) return;
  if (failure_.isEmpty() && !TakeBody()) failure_ = BodyTooLong();
  finished_ = true;
  connectTimer_.stop();
  requestTimer_.stop();
  FetchResult result;
  if (failure_.isEmpty())
    result = ReplyResult();
  else
    result.error = failure_;
  emit done(result);
}

FetchResult FeedRequest::ReplyResult() {
  FetchResult result;
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == kNotModified) {
    result.ok = true;
    result.notModified = true;
    return result;
  }
  result.error = ReplyError();
  if (status == kTooManyRequests || status == kServiceUnavailable) {
    const std::optional<QDateTime> askAgainAt =
        ReadRetryAfter(reply_->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc());
    if (askAgainAt) {
      result.askAgainAt = *askAgainAt;
      result.error = AskedToWait(*askAgainAt);
    }
  }
  if (!result.error.isEmpty()) return result;
  result.ok = true;
  result.body = std::move(body_);
  result.etag = reply_->rawHeader("ETag");
  result.lastModified = reply_->rawHeader("Last-Modified");
  return result;
}

QString FeedRequest::ReplyError() const {
  const QVariant statusAttribute = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusAttribute.toInt();
  const QString statusError = QStringLiteral("HTTP status %1").arg(status);
  if (reply_->error() == QNetworkReply::NoError) {
    // A 3xx that was not followed (no Location, say) is no document either.
    if (!statusAttribute.isValid()) return QStringLiteral("no HTTP answer");
    return status / 100 == 2 ? QString() : statusError;
  }
  return status >= 400 ? statusError : reply_->errorString();
}

}  // namespace tekvino
