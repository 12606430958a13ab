#pragma once

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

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

  explicit FeedDownloader(DownloadLimits limits = {}, QObject* parent = nullptr);
  ~FeedDownloader() override;

  // Certificate authorities trusted besides the system's; a later call replaces the list.
  void TrustAlso(const QList<QSslCertificate>& certificates);

  // Starts a GET of url and returns at once. finished reports it later with the id returned
  // here, never from inside this call, also when url is refused without a request.
  FetchId Fetch(const QUrl& url);

  // Stops every unfinished request; none of them reports finished.
  void AbortAll();

 signals:
  void finished(tekvino::FeedDownloader::FetchId id, const tekvino::FetchResult& result);

 private:
  void Report(FetchId id, const FetchResult& result);

  DownloadLimits limits_;
  QNetworkAccessManager manager_;
  QSslConfiguration tls_;
  FetchId lastId_ = 0;
  // Unfinished fetches; a refused one has no request and waits here for its report.
  QHash<FetchId, FeedRequest*> pending_;
};

}  // namespace tekvino
