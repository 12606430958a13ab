// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <memory>
#include <optional>

#include "net/BodyPlaces.h"
#include "net/DownloadLimits.h"
#include "net/FeedManagers.h"
#include "net/FetchResult.h"

namespace tekvino {

class Clock;
class FeedRequest;

// Downloads feed documents, many at once, each address over its own connection pool, with one
// in-memory cookie jar kept for the life of the program. A pool opens at most 6 connections;
// a request that waits for a free one counts the wait in its limits, so every fetch is
// reported within the request limit. Bodies over a size most feeds stay under are held a few at
// a time (BodyPlaces): a result's bodyPlace goes with its body, and a request that waits for a
// place counts that wait in its limits too. A finished handler must not delete the downloader
// (deleteLater does).
class FeedDownloader : public QObject {
  Q_OBJECT

 public:
  using FetchId = quint64;
  // kIfChanged sends the validators of the address's last whole answer, if any, so that an
  // unchanged document comes back as 304 without a body.
  enum class Condition { kIfChanged, kWhole };
  struct Validators {
    QByteArray etag;
    QByteArray lastModified;
  };

  // clock tells when a server that asked to wait may be asked again.
  explicit FeedDownloader(const Clock& clock, DownloadLimits limits = {},
                          QObject* parent = nullptr);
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

  // The validators of each address's last whole answer, to keep across runs.
  const QHash<QUrl, Validators>& KnownValidators() const { return validators_; }
  // Validators kept from an earlier run: the next kIfChanged request for url sends them.
  void RememberValidators(const QUrl& url, const Validators& validators) {
    validators_.insert(url, validators);
  }

 signals:
  void finished(tekvino::FeedDownloader::FetchId id, const tekvino::FetchResult& result);

 private:
  void Refuse(FetchId id, const FeedFailure& reason);
  void Remember(const QUrl& url, const FetchResult& result);
  void Report(FetchId id, const FetchResult& result);

  const Clock& clock_;
  DownloadLimits limits_;
  QByteArray accept_ = "text/html, */*";
  // A child, so that its network managers are the downloader's to find.
  FeedManagers managers_{this};
  std::shared_ptr<BodyPlaces> bodyPlaces_;
  // Only once certificates are trusted besides the system's.
  std::optional<QSslConfiguration> tls_;
  FetchId lastId_ = 0;
  struct Pending {
    FeedRequest* request = nullptr;  // none for a refused fetch, which waits for its report
    QUrl address;
  };
  // Unfinished fetches.
  QHash<FetchId, Pending> pending_;
  // Without validators kept from an earlier run, the first cycle downloads every feed whole.
  QHash<QUrl, Validators> validators_;
  QHash<QUrl, QDateTime> askAgainAt_;
};

}  // namespace tekvino
