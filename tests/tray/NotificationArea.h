// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

#include "tests/tray/PrivateBus.h"
#include "tests/tray/StatusNotifierWatcher.h"

namespace tekvino {

// A D-Bus notification area (StatusNotifierItem) of the test's own: a private session bus and
// a watcher on it that items register with. Not ready when dbus-daemon is not installed.
class NotificationArea {
 public:
  NotificationArea();
  NotificationArea(const NotificationArea&) = delete;
  NotificationArea& operator=(const NotificationArea&) = delete;

  bool Ready() const { return ready_; }
  const QString& BusAddress() const { return bus_.Address(); }
  const QDBusConnection& Connection() const { return connection_; }
  const StatusNotifierWatcher& Watcher() const { return watcher_; }

  // Asked without blocking: the item may be asking the watcher, in this process, meanwhile.
  // Not a reply when no answer came in time.
  QDBusMessage Call(const QDBusMessage& call) const;
  // A property of the item that registered as service; invalid without an answer.
  QVariant ItemProperty(const QString& service, const QString& name) const;

  // Reads an icon's pictures, a(iiay), to their end; the largest one's pixel count, 0 for none.
  static int LargestPicture(const QDBusArgument& pictures);

 private:
  PrivateBus bus_;
  QDBusConnection connection_;
  StatusNotifierWatcher watcher_;
  bool ready_ = false;
};

}  // namespace tekvino
