// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QThread>
#include <QUrl>

#include "tests/support/RouteTable.h"
#include "tests/support/TestResponse.h"

namespace tekvino {

// A real HTTP/1.1 server on 127.0.0.1 for tests, on its own thread so that a busy test thread
// cannot slow its answers. Routes are shared by all its ports.
class HttpTestServer {
 public:
  enum class Transport { kPlain, kTls };

  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // Opens one more listening port and returns it; 0 when no port could be opened.
  quint16 Listen(Transport transport = Transport::kPlain);
  // "http://127.0.0.1:port" or "https://..." followed by pathAndQuery.
  QUrl Url(quint16 port, const QString& pathAndQuery) const;

  void Route(const QString& path, const TestResponse& response);
  int RequestCount(const QString& path) const;
  QList<RecordedRequest> Requests(const QString& path) const;

  // The self-signed certificate the TLS ports present; trust it to reach them.
  static QList<QSslCertificate> Authority();

 private:
  QThread thread_;
  QObject* home_;  // lives on thread_; owns the listeners and their connections
  RouteTable routes_;
  QHash<quint16, Transport> transports_;
};

}  // namespace tekvino
