// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInstanceChannel.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <utility>

#include "platform/PerUserFile.h"

namespace tekvino {
namespace {

// Carries a one-line request from a later copy of the program to the running one over a local
// socket. SendShowMenu connects, writes this line and leaves. In the listening copy each new
// connection goes to Serve, which compares what arrived with the same constant and emits
// menuRequested on a match.
const QByteArray kShowMenu = QByteArrayLiteral("show-menu\n");
// Longer than any request, so that an oversized one shows itself without being read whole.
constexpr qint64 kReadLimit = 64;
// How long a connected client may take to say what it wants.
constexpr std::chrono::milliseconds kClientPatience = std::chrono::seconds(1);

}  // namespace

SystemInstanceChannel::SystemInstanceChannel(QString name, QObject* parent)
    : InstanceChannel(parent), name_(std::move(name)) {
  // Qt applies the socket options when listening starts, so they must be set before Listen.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) Serve(client);
  });
}

bool SystemInstanceChannel::Listen() {
  if (server_.isListening()) return true;
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

void SystemInstanceChannel::Close() { server_.close(); }

void SystemInstanceChannel::Serve(QLocalSocket* client) {
  client->setReadBufferSize(kReadLimit);
  const auto drop = [client] {
    client->abort();
    client->deleteLater();
  };
  connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
  connect(client, &QLocalSocket::readyRead, this, [this, client, drop] {
    // Waits until a newline or 64 bytes have come. The proper request is 10 bytes, so it ends by
    // its newline.
    if (!client->canReadLine() && client->bytesAvailable() < kReadLimit) return;
    const bool asked = client->readAll() == kShowMenu;
    drop();
    if (asked) emit menuRequested();
  });
  // With the client as context the timer dies with it, so drop cannot run on a deleted socket.
  QTimer::singleShot(kClientPatience, client, drop);
}

bool SystemInstanceChannel::SendShowMenu(const QString& name, std::chrono::milliseconds patience) {
  // One deadline covers the connection and every write, so the waits together stay within
  // patience.
  const QDeadlineTimer deadline(patience);
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(deadline.remainingTime())) return false;
  socket.write(kShowMenu);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(deadline.remainingTime())) return false;
  }
  socket.disconnectFromServer();
  return true;
}

QString SystemInstanceChannel::DefaultName() {
  return QFile::decodeName(PerUserFile("tekvino", ".socket").c_str());
}

}  // namespace tekvino
