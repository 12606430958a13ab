// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include "tests/support/RouteTable.h"
#include "tests/support/TestResponse.h"

class QTcpSocket;

namespace tekvino {

// A forward HTTP proxy on 127.0.0.1 for tests, on the test's thread, that keeps the first line
// of every request it receives. A plain request names its whole address and is answered from
// the proxy's own routes, keyed by that address: the proxy stands in for hosts the test could
// not reach itself. CONNECT host:port opens a tunnel to that port on 127.0.0.1. A refusing
// proxy answers everything with "403 Forbidden" and closes.
class RecordingProxy : public QObject {
  Q_OBJECT

 public:
  enum class Manner { kForward, kRefuse };

  explicit RecordingProxy(Manner manner = Manner::kForward);

  // The port it listens on; 0 when none could be opened.
  quint16 Listen();
  // "http://127.0.0.1:port", the form http_proxy takes.
  QByteArray Address() const;

  void Route(const QString& address, const TestResponse& response);
  QList<QByteArray> RequestLines() const { return requestLines_; }

 private:
  void Accept(QTcpSocket* client);
  void Tunnel(QTcpSocket* client, const QByteArray& authority);

  Manner manner_;
  QTcpServer server_;
  RouteTable routes_;
  QList<QByteArray> requestLines_;
};

}  // namespace tekvino
