// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingProxy.h"

#include <QHostAddress>
#include <QTcpSocket>

#include "tests/support/TestConnection.h"

namespace tekvino {
namespace {

// Accepts clients, notes the first request line of each connection and then refuses, tunnels or
// answers from routes_. Accept only peeks until the whole head is there; after that a plain
// request goes unread to a TestConnection, while a CONNECT has its head taken off and its socket
// joined by Tunnel to a local port.
const QByteArray kEndOfLine = "\r\n";

// Copies whatever arrives on from to to, and closes to once from has gone.
void Pipe(QTcpSocket* from, QTcpSocket* to) {
  QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
  QObject::connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
}

}  // namespace

RecordingProxy::RecordingProxy(Manner manner) : manner_(manner) {
  connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (server_.hasPendingConnections()) Accept(server_.nextPendingConnection());
  });
}

quint16 RecordingProxy::Listen() {
  return server_.listen(QHostAddress::LocalHost) ? server_.serverPort() : 0;
}

QByteArray RecordingProxy::Address() const {
  return "http://127.0.0.1:" + QByteArray::number(server_.serverPort());
}

void RecordingProxy::Route(const QString& address, const TestResponse& response) {
  routes_.Set(address, response);
}

// Reads the request's head without taking it, so that a plain request is left whole for the
// connection that answers it.
void RecordingProxy::Accept(QTcpSocket* client) {
  client->setParent(&server_);
  connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
  connect(client, &QTcpSocket::readyRead, this, [this, client] {
    const QByteArray seen = client->peek(client->bytesAvailable());
    const qsizetype headEnd = seen.indexOf(kEndOfHead);
    // The head may come in several pieces; peeking leaves them in place, so the next readyRead
    // sees it from the start.
    if (headEnd < 0) return;
    // Stops this handler, so that later bytes are not taken for a new head; deleteLater stays
    // connected, as its receiver is client.
    client->disconnect(this);
    const QByteArray requestLine = seen.left(seen.indexOf(kEndOfLine));
    requestLines_.append(requestLine);
    if (manner_ == Manner::kRefuse) {
      client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      client->disconnectFromHost();
    } else if (requestLine.startsWith("CONNECT ")) {
      client->read(headEnd + kEndOfHead.size());
      Tunnel(client, requestLine.split(' ').value(1));
    } else {
      new TestConnection(client, routes_, &server_);
    }
  });
}

void RecordingProxy::Tunnel(QTcpSocket* client, const QByteArray& authority) {
  auto* upstream = new QTcpSocket(client);
  connect(upstream, &QTcpSocket::connected, client, [client, upstream] {
    client->write("HTTP/1.1 200 Connection established\r\n\r\n");
    Pipe(client, upstream);
    Pipe(upstream, client);
    // Bytes that came in behind the CONNECT head raise no further readyRead, so they are sent on
    // by hand.
    upstream->write(client->readAll());
  });
  connect(upstream, &QTcpSocket::errorOccurred, client, &QTcpSocket::disconnectFromHost);
  // Only the port is used: host:8443 leads to 8443 on loopback.
  const quint16 port = authority.mid(authority.lastIndexOf(':') + 1).toUShort();
  upstream->connectToHost(QHostAddress::LocalHost, port);
}

}  // namespace tekvino
