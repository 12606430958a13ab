// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QObject>
#include <QUrl>

namespace tekvino {

// One QNetworkAccessManager, and so one of Qt's network threads and connection pools, for
// each feed address, all sharing one cookie jar. Qt reads a response's headers on its
// manager's thread with no bound: a server that sends them without end keeps that thread
// busy until long after the request gave up, and every other request of the same manager,
// whatever its server, would wait behind it. Kept for the life of the downloader, as Qt keeps
// connections open for the next cycle.
class FeedManagers : public QObject {
  Q_OBJECT

 public:
  explicit FeedManagers(QObject* parent = nullptr);

  QNetworkAccessManager& For(const QUrl& address);

 private:
  QNetworkCookieJar* cookies_;
  QHash<QUrl, QNetworkAccessManager*> managers_;
};

}  // namespace tekvino
