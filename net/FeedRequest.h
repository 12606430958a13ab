// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

#include "net/BodyInflater.h"
#include "net/BodyPlaces.h"
#include "net/DownloadLimits.h"
#include "net/FetchResult.h"

namespace tekvino {

class Clock;

// One GET in flight: watches its time limits and body size and turns the reply into a
// FetchResult. Owned by FeedDownloader, which makes it the moment the feed is asked for.
class FeedRequest : public QObject {
  Q_OBJECT

 public:
  // Deleting it stops the request without a report and deletes reply. A body beyond the size
  // most feeds stay under waits for one of places.
  FeedRequest(QNetworkReply* reply, const DownloadLimits& limits, const Clock& clock,
              std::shared_ptr<BodyPlaces> places, QObject* parent);
  ~FeedRequest() override;

  // True once it stopped the request itself, on a limit: the server may still be sending.
  bool GaveUp() const { return gaveUp_; }

 signals:
  void done(const tekvino::FetchResult& result);

 private:
  // What has arrived goes onto the body, inflated where it came compressed; the failure when
  // the body has grown past the limit or cannot be inflated.
  std::optional<FeedFailure> TakeBody();
  // Whether the body may take what has come: a small one may, a large one once it holds a place.
  bool HasRoom();
  FeedFailure BodyTooLong() const;
  void ReadBody();
  void Fail(const FeedFailure& reason);
  void Finish();
  // What the finished reply says: a document, nothing new, or the reason it is none.
  FetchResult ReplyResult();
  // Why the finished reply is no document; none for a 2xx answer.
  std::optional<FeedFailure> ReplyFailure() const;
  QByteArray ContentEncoding() const;
  // Broken in a known encoding, or in one we cannot undo.
  FeedFailure UndecodableBody() const;

  // The manager deletes its replies when it goes, possibly before this.
  QPointer<QNetworkReply> reply_;
  const Clock& clock_;
  qint64 maxBodyBytes_;
  QTimer connectTimer_;
  QTimer headersTimer_;
  QTimer requestTimer_;
  bool connectionReached_ = false;  // left the wait for a free connection
  QByteArray body_;
  std::optional<BodyInflater> inflater_;  // from the first piece of a compressed body
  std::shared_ptr<BodyPlaces> places_;
  BodyPlaces::Place place_;
  std::optional<FeedFailure> failure_;
  bool gaveUp_ = false;
  bool finished_ = false;
};

}  // namespace tekvino
