// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tray/PrivateBus.h"

#include <QStandardPaths>

namespace tekvino {
namespace {

// Runs a dbus-daemon as a child process and takes the bus address from the first line it prints.
// Qt keeps connections by name, so Connect and the destructor must use this same one.
const QString kConnectionName = QStringLiteral("tray-test");

}  // namespace

PrivateBus::PrivateBus() {
  if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
  // With --nofork the daemon stays this very child, so the destructor's terminate reaches it.
  daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(5000)) return;
  address_ = QString::fromUtf8(daemon_.readLine().trimmed());
}

PrivateBus::~PrivateBus() {
  QDBusConnection::disconnectFromBus(kConnectionName);
  daemon_.terminate();
  daemon_.waitForFinished(3000);
}

QDBusConnection PrivateBus::Connect() const {
  return QDBusConnection::connectToBus(address_, kConnectionName);
}

}  // namespace tekvino
