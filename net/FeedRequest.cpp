// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedRequest.h"

#include <QNetworkRequest>

#include <algorithm>

#include "net/RetryAfter.h"
#include "net/UtcNow.h"

namespace tekvino {
namespace {

constexpr int kNotModified = 304;
constexpr int kTooManyRequests = 429;
constexpr int kServiceUnavailable = 503;
// Most feeds are smaller: their bodies never wait for a place.
constexpr qint64 kSmallBody = 256 * 1024;
// What Qt reads ahead of a request that does not read, before it stops reading from the server.
constexpr qint64 kReadAhead = 256 * 1024;

// "application/xml; charset=UTF-16" names UTF-16; quotes around the name go.
QByteArray ContentTypeCharset(const QByteArray& contentType) {
  for (const QByteArray& parameter : contentType.split(';')) {
    const QByteArray trimmed = parameter.trimmed();
    if (trimmed.toLower().startsWith("charset=")) {
      QByteArray name = trimmed.mid(8).trimmed();
      if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"')) {
        name = name.mid(1, name.size() - 2);
      }
      return name;
    }
  }
  return {};
}

FeedFailure::Kind NetworkFailureKind(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return FeedFailure::Kind::kConnectionRefused;
    case QNetworkReply::HostNotFoundError:
      return FeedFailure::Kind::kHostNotFound;
    case QNetworkReply::RemoteHostClosedError:
      return FeedFailure::Kind::kConnectionClosed;
    case QNetworkReply::SslHandshakeFailedError:
      return FeedFailure::Kind::kTls;
    case QNetworkReply::TooManyRedirectsError:
      return FeedFailure::Kind::kTooManyRedirects;
    case QNetworkReply::InsecureRedirectError:
      return FeedFailure::Kind::kInsecureRedirect;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
      return FeedFailure::Kind::kProxy;
    default:
      return FeedFailure::Kind::kNetwork;
  }
}

// What the requests ask for, and what an answer may come in: no encoding, or one that
// BodyInflater undoes.
bool IsReadable(const QByteArray& encoding) {
  return encoding.isEmpty() || encoding == "identity" || BodyInflater::For(encoding).has_value();
}

}  // namespace

FeedRequest::FeedRequest(QNetworkReply* reply, const DownloadLimits& limits, const Clock& clock,
                         std::shared_ptr<BodyPlaces> places, QObject* parent)
    : QObject(parent),
      reply_(reply),
      clock_(clock),
      maxBodyBytes_(limits.bodyBytes),
      places_(std::move(places)) {
  reply_->setReadBufferSize(kReadAhead);
  // The whole limit counts from now, waiting for a free connection included: Qt opens at most
  // six connections at once for a manager, and a cycle must end on time however many wait.
  requestTimer_.setSingleShot(true);
  connect(&requestTimer_, &QTimer::timeout, this, [this] {
    Fail({.kind = connectionReached_ ? FeedFailure::Kind::kAnswerTimeout
                                     : FeedFailure::Kind::kWaitedForConnection});
  });
  requestTimer_.start(limits.request);
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(limits.connect);
  connect(&connectTimer_, &QTimer::timeout, this,
          [this] { Fail({.kind = FeedFailure::Kind::kConnectTimeout}); });
  headersTimer_.setSingleShot(true);
  headersTimer_.setInterval(limits.headers);
  connect(&headersTimer_, &QTimer::timeout, this,
          [this] { Fail({.kind = FeedFailure::Kind::kHeadersTimeout}); });
  connect(reply_, &QNetworkReply::socketStartedConnecting, this, [this] {
    connectionReached_ = true;
    connectTimer_.start();
  });
  // On its way over an open connection, new or kept open: the answer's headers are due.
  connect(reply_, &QNetworkReply::requestSent, this, [this] {
    connectionReached_ = true;
    connectTimer_.stop();
    if (!finished_) headersTimer_.start();
  });
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    connectTimer_.stop();
    headersTimer_.stop();
  });

  connect(reply_, &QNetworkReply::readyRead, this, &FeedRequest::ReadBody);
  connect(reply_, &QNetworkReply::finished, this, &FeedRequest::Finish);
}

FeedRequest::~FeedRequest() {
  places_->StopWaiting(this);
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
  reply_->deleteLater();
}

std::optional<FeedFailure> FeedRequest::TakeBody() {
  const QByteArray arrived = reply_->readAll();
  if (arrived.isEmpty()) return std::nullopt;
  if (body_.isEmpty() && !inflater_) inflater_ = BodyInflater::For(ContentEncoding());
  if (!inflater_) {
    body_ += arrived;
    if (body_.size() > maxBodyBytes_) return BodyTooLong();
    return std::nullopt;
  }
  switch (inflater_->Inflate(arrived, body_, maxBodyBytes_)) {
    case BodyInflater::Outcome::kGrowing:
      return std::nullopt;
    case BodyInflater::Outcome::kTooLong:
      return BodyTooLong();
    case BodyInflater::Outcome::kBroken:
      return UndecodableBody();
  }
  return std::nullopt;
}

FeedFailure FeedRequest::BodyTooLong() const {
  return {.kind = FeedFailure::Kind::kBodyTooLong, .byteLimit = maxBodyBytes_};
}

bool FeedRequest::HasRoom() {
  if (place_ || body_.size() + reply_->bytesAvailable() <= kSmallBody) return true;
  place_ = places_->Take(this, [this] { ReadBody(); });
  if (!place_) return false;
  // Room for the whole body the server announced, up to the limit: a large body that grows
  // piece by piece is copied whole each time it outgrows its room, holding up the interface.
  body_.reserve(
      std::min(reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(), maxBodyBytes_));
  return true;
}

void FeedRequest::ReadBody() {
  if (finished_ || !HasRoom()) return;
  if (const std::optional<FeedFailure> failure = TakeBody()) Fail(*failure);
}

void FeedRequest::Fail(const FeedFailure& reason) {
  if (finished_) return;
  failure_ = reason;
  gaveUp_ = true;
  reply_->abort();
  Finish();
}

void FeedRequest::Finish() {
  if (finished_) return;
  if (!failure_) failure_ = TakeBody();
  finished_ = true;
  connectTimer_.stop();
  headersTimer_.stop();
  requestTimer_.stop();
  FetchResult result;
  if (failure_)
    result.failure = *failure_;
  else
    result = ReplyResult();
  // The place goes with the body, or now when there is none.
  if (result.ok) result.bodyPlace = std::move(place_);
  place_.reset();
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
  std::optional<FeedFailure> failure = ReplyFailure();
  if (status == kTooManyRequests || status == kServiceUnavailable) {
    const QDateTime now = UtcNow(clock_);
    const std::optional<QDateTime> askAgainAt =
        ReadRetryAfter(reply_->rawHeader("Retry-After"), now);
    if (askAgainAt) failure = AskedToWait(*askAgainAt, now);
  }
  if (!failure && !IsReadable(ContentEncoding())) failure = UndecodableBody();
  if (failure) {
    result.failure = *failure;
    return result;
  }
  result.ok = true;
  result.body = std::move(body_);
  result.etag = reply_->rawHeader("ETag");
  result.lastModified = reply_->rawHeader("Last-Modified");
  if (reply_->url() != reply_->request().url()) result.redirectedTo = reply_->url();
  result.charset = ContentTypeCharset(reply_->rawHeader("Content-Type"));
  return result;
}

std::optional<FeedFailure> FeedRequest::ReplyFailure() const {
  const QVariant statusAttribute = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusAttribute.toInt();
  const FeedFailure statusFailure{.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = status};
  if (reply_->error() == QNetworkReply::NoError) {
    // A 3xx that was not followed (no Location, say) is no document either.
    if (!statusAttribute.isValid()) return FeedFailure{.kind = FeedFailure::Kind::kNoHttpAnswer};
    if (status / 100 == 2) return std::nullopt;
    return statusFailure;
  }
  if (status >= 400) return statusFailure;
  // Qt's own words for this leave out which encoding and why.
  if (reply_->error() == QNetworkReply::UnknownContentError) return UndecodableBody();
  return FeedFailure{.kind = NetworkFailureKind(reply_->error()), .detail = reply_->errorString()};
}

QByteArray FeedRequest::ContentEncoding() const {
  return reply_->rawHeader("Content-Encoding").trimmed().toLower();
}

FeedFailure FeedRequest::UndecodableBody() const {
  const QByteArray encoding = ContentEncoding();
  return {.kind = IsReadable(encoding) ? FeedFailure::Kind::kUndecodableBody
                                       : FeedFailure::Kind::kUnknownEncoding,
          .detail = QString::fromLatin1(encoding)};
}

}  // namespace tekvino
