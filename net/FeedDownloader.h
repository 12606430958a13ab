#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

#include "net/DownloadLimits.h"
#include "net/FetchResult.h"

namespace tekvino {

class FeedRequest;

// Downloads feed documents, many at once, over one connection pool and one in-memory cookie
// jar kept for the life of the program. Qt opens at most 6 connections per host and port;
// further requests to the same place wait for a free one, and their limits start only when
// they leave that wait. A finished handler must not delete the downloader (deleteLater does).
class FeedDownloader : public QObject {
  Q_OBJECT

 public:
  using FetchId = quint64;
  // kIfChanged sends the validators of the address's last whole answer, if any, so that an
  // unchanged document comes back as 304 without a body.
  enum class Condition { kIfChanged, kWhole };

  explicit FeedDownloader(DownloadLimits limits = {}, QObject* parent = nullptr);
  ~FeedDownloader() override;

  // What every later request says it accepts, in place of "text/html, */*".
  void SetAccept(const QByteArray& accept) { accept_ = accept; }

  // Certificate authorities trusted besides the system's; a later call replaces the list.
  void TrustAlso(const QList<QSslCertificate>& certificates);

  // Starts a GET of url and returns at once. finished reports it later with the id returned
  // here, never from inside this call, also when url is refused without a request: when it is
  // no web address, or while its server asked to wait (then it fails for that reason).
  FetchId Fetch(const QUrl& url, Condition condition = Condition::kIfChanged);

  // Stops every unfinished request; none of them reports finished.
  void AbortAll();

 signals:
  void finished(tekvino::FeedDownloader::FetchId id, const tekvino::FetchResult& result);

 private:
  void Refuse(FetchId id, const QString& reason);
  void Remember(const QUrl& url, const FetchResult& result);
  void Report(FetchId id, const FetchResult& result);

  struct Validators {
    QByteArray etag;
    QByteArray lastModified;
  };

  DownloadLimits limits_;
  QByteArray accept_ = "text/html, */*";
  QNetworkAccessManager manager_;
  // Only once certificates are trusted besides the system's.
  std::optional<QSslConfiguration> tls_;
  FetchId lastId_ = 0;
  // Unfinished fetches; a refused one has no request and waits here for its report.
  QHash<FetchId, FeedRequest*> pending_;
  // Kept in memory only: the first cycle after a start downloads every feed whole.
  QHash<QUrl, Validators> validators_;
  QHash<QUrl, QDateTime> askAgainAt_;
};

}  // namespace tekvino
