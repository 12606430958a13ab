// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HttpTestServer.h"

#include <QFile>
#include <QMetaObject>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

#include "tests/support/TestConnection.h"

namespace tekvino {
namespace {

// Runs the listeners on a thread of their own. Listen has that thread create each server and hand
// its sockets to a TestConnection, which gets the shared routes_; Route, RequestCount and Requests
// reach the same table from the caller's thread. The thread must have stopped before routes_ goes.
QTcpServer* MakeTlsServer(QObject* parent) {
  QFile keyFile(QStringLiteral(TEKVINO_TEST_KEY));
  keyFile.open(QIODevice::ReadOnly);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificateChain(HttpTestServer::Authority());
  tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  auto* server = new QSslServer(parent);
  server->setSslConfiguration(tls);
  return server;
}

}  // namespace

HttpTestServer::HttpTestServer() : home_(new QObject) {
  // home_ was made without a parent, since an object that has one cannot be moved to another
  // thread.
  home_->moveToThread(&thread_);
  // Deletes home_, and with it the servers, as the thread ends.
  QObject::connect(&thread_, &QThread::finished, home_, &QObject::deleteLater);
  thread_.start();
}

HttpTestServer::~HttpTestServer() {
  thread_.quit();
  thread_.wait();
}

quint16 HttpTestServer::Listen(Transport transport) {
  quint16 port = 0;
  // The server must be made on home_'s thread, where its events are handled. Blocking keeps the
  // reference to port valid and has it filled in on return; a call from that thread itself would
  // deadlock.
  QMetaObject::invokeMethod(
      home_,
      [this, transport, &port] {
        QTcpServer* server =
            transport == Transport::kTls ? MakeTlsServer(home_) : new QTcpServer(home_);
        QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, [this, server] {
          while (server->hasPendingConnections()) {
            new TestConnection(server->nextPendingConnection(), routes_, server);
          }
        });
        if (server->listen(QHostAddress::LocalHost)) port = server->serverPort();
      },
      Qt::BlockingQueuedConnection);
  if (port != 0) transports_.insert(port, transport);
  return port;
}

QUrl HttpTestServer::Url(quint16 port, const QString& pathAndQuery) const {
  // A port that Listen never returned falls back to http, as kPlain is the default value.
  const QString scheme =
      transports_.value(port) == Transport::kTls ? QStringLiteral("https") : QStringLiteral("http");
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port).arg(pathAndQuery));
}

void HttpTestServer::Route(const QString& path, const TestResponse& response) {
  routes_.Set(path, response);
}

int HttpTestServer::RequestCount(const QString& path) const { return routes_.Count(path); }

QList<RecordedRequest> HttpTestServer::Requests(const QString& path) const {
  return routes_.Requests(path);
}

QList<QSslCertificate> HttpTestServer::Authority() {
  return QSslCertificate::fromPath(QStringLiteral(TEKVINO_TEST_CERTIFICATE));
}

}  // namespace tekvino
