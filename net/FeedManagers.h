// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QObject>
#include <QUrl>

namespace tekvino {

// One QNetworkAccessManager, and so one of Qt's network threads and connection pools, for
// each feed address with a request in flight, all sharing one cookie jar. Qt reads a
// response's headers on its manager's thread with no bound: a server that sends them without
// end keeps that thread busy until long after the request gave up, and every other request of
// the same manager, whatever its server, would wait behind it.
// A manager goes once its address has no request left and the last one ended by itself: its
// thread and connections cost memory, and feeds are asked minutes apart, longer than servers
// keep a connection open. One whose last request was given up is kept, since deleting a
// manager waits up to 5 s for its thread, which the server may still hold busy; Qt then leaves
// that thread running all the same. At the end such managers are left to the end of the
// process rather than holding up the program's end 5 s each.
class FeedManagers : public QObject {
  Q_OBJECT

 public:
  explicit FeedManagers(QObject* parent = nullptr);
  ~FeedManagers() override;

  // The manager for one request to address; Return gives it back when the request ends.
  QNetworkAccessManager& Lend(const QUrl& address);
  void Return(const QUrl& address, bool givenUp);

 private:
  struct Lent {
    QNetworkAccessManager* manager = nullptr;
    int requests = 0;
  };

  QNetworkCookieJar* cookies_;
  QHash<QUrl, Lent> managers_;
};

}  // namespace tekvino
