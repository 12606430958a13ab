// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestConnection.h"

#include <QList>

namespace tekvino {
namespace {

// Serves HTTP/1.1 over one socket. Incoming bytes gather in received_, AnswerNext cuts one
// complete head off the front, and the route table picks the response, which goes out whole, in
// timed pieces or as a flood without end. busy_ lets one request through at a time: it is set
// before the route is asked and cleared only by Sent, which then looks for a further request
// already buffered.
QByteArray ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 404:
      return "Not Found";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

RecordedRequest ParseHead(const QByteArray& head, quint16 port) {
  RecordedRequest request;
  request.port = port;
  // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
  // value() yields an empty array for a missing part, so a short request line gives an empty
  // method or target.
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  request.method = requestLine.value(0);
  request.target = requestLine.value(1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    // Skips lines without a colon and lines whose name is empty.
    if (colon <= 0) continue;
    const QByteArray name = lines[i].left(colon).trimmed().toLower();
    const QByteArray value = lines[i].mid(colon + 1).trimmed();
    QByteArray& stored = request.headers[name];
    // Names are in lower case by now, so a repeated header meets its earlier value: "a" and then
    // "b" are stored as "a, b".
    stored = stored.isEmpty() ? value : stored + ", " + value;
  }
  return request;
}

QByteArray Head(const TestResponse& response) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                    ReasonPhrase(response.status) + "\r\n";
  bool hasLength = false;
  for (const auto& [name, value] : response.headers) {
    head += name + ": " + value + "\r\n";
    // A Content-Length given by the response wins, in any letter case, even when it differs from
    // the body's size.
    hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
  }
  if (!hasLength) head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  return head + "\r\n";
}

}  // namespace

TestConnection::TestConnection(QTcpSocket* socket, RouteTable& routes, QObject* parent)
    : QObject(parent), socket_(socket), routes_(routes) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &TestConnection::Receive);
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  connect(&dripTimer_, &QTimer::timeout, this, &TestConnection::DripNext);
  // Bytes that came before readyRead was connected raise no new signal, so they are read here.
  Receive();
}

void TestConnection::Receive() {
  received_ += socket_->readAll();
  AnswerNext();
}

void TestConnection::AnswerNext() {
  const qsizetype end = received_.indexOf(kEndOfHead);
  if (busy_ || end < 0) return;
  const RecordedRequest request = ParseHead(received_.left(end), socket_->localPort());
  received_.remove(0, end + kEndOfHead.size());
  busy_ = true;

  const qsizetype query = request.target.indexOf('?');
  // Routes are found without the query, "/a?x=1" under "/a", while the request handed over keeps
  // its full target.
  const QByteArray path = query < 0 ? request.target : request.target.left(query);
  const TestResponse response = routes_.Take(QString::fromUtf8(path), request);
  switch (response.kind) {
    case TestResponse::Kind::kNeverAnswer:
      // busy_ stays true, so later requests on this connection get no answer either.
      return;
    case TestResponse::Kind::kClose:
      socket_->disconnectFromHost();
      return;
    case TestResponse::Kind::kAnswer:
      // The response is copied because the local one is gone when the timer fires; with this as
      // context, the call is dropped if the connection is deleted first.
      QTimer::singleShot(response.delay, this, [this, response] { Send(response); });
      return;
    case TestResponse::Kind::kEndlessHead:
      SendEndlessly(response);
      return;
  }
}

// Keeps a little unsent, so the flood goes as fast as the client reads and no faster.
void TestConnection::SendEndlessly(const TestResponse& response) {
  constexpr qint64 kKeptUnsent = 256 * 1024;
  socket_->write(response.body);
  const QByteArray piece = response.endlessHead.repeated(64);
  // Holds its own copy of piece, as it runs long after this function returns. With pieces of 64832
  // bytes and nothing yet sent, four make 259328, still under 262144, so a fifth is written.
  const auto topUp = [this, piece] {
    while (socket_->bytesToWrite() < kKeptUnsent) socket_->write(piece);
  };
  connect(socket_, &QTcpSocket::bytesWritten, this, topUp);
  topUp();
}

void TestConnection::Send(const TestResponse& response) {
  socket_->write(Head(response));
  if (response.dripBytes <= 0) {
    socket_->write(response.body);
    Sent();
    return;
  }
  unsent_ = response.body;
  dripBytes_ = response.dripBytes;
  // Started before the first piece, so that DripNext can stop it when that piece is already the
  // whole body.
  dripTimer_.start(response.dripInterval);
  DripNext();
}

void TestConnection::DripNext() {
  // A body of 10 bytes with dripBytes_ 4 goes out as 4, 4 and 2; left and remove both stop at the
  // end of the data.
  socket_->write(unsent_.left(dripBytes_));
  unsent_.remove(0, dripBytes_);
  if (unsent_.isEmpty()) {
    dripTimer_.stop();
    Sent();
  }
}

void TestConnection::Sent() {
  busy_ = false;
  AnswerNext();
}

}  // namespace tekvino
