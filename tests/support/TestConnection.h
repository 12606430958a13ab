// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include "tests/support/RouteTable.h"
#include "tests/support/TestResponse.h"

namespace tekvino {

// Where the head of an HTTP request or response ends.
inline const QByteArray kEndOfHead = "\r\n\r\n";

// One accepted connection of HttpTestServer: reads HTTP/1.1 requests one after another and
// answers each as its route says. Deletes itself when the peer goes.
class TestConnection : public QObject {
  Q_OBJECT

 public:
  // Takes ownership of socket.
  TestConnection(QTcpSocket* socket, RouteTable& routes, QObject* parent);

 private:
  void Receive();
  void AnswerNext();
  void Send(const TestResponse& response);
  void SendEndlessly(const TestResponse& response);
  void DripNext();
  void Sent();

  QTcpSocket* socket_;
  RouteTable& routes_;
  QByteArray received_;
  bool busy_ = false;  // answering, or silenced for good
  QByteArray unsent_;
  qsizetype dripBytes_ = 0;
  QTimer dripTimer_;
};

}  // namespace tekvino
