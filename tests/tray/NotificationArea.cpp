// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tray/NotificationArea.h"

#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>
#include <algorithm>

namespace tekvino {

// Plays the desktop's side of the tray protocol on a private bus: it publishes a watcher, then
// queries the items that register there. The constructor's steps stop at the first failure and
// leave ready_ false. The watcher object is exported before the service name is claimed, so
// whoever sees the name finds the object behind it. connection_ is made from bus_, which must
// therefore be declared first.
NotificationArea::NotificationArea() : connection_(bus_.Connect()) {
  ready_ = !bus_.Address().isEmpty() && connection_.isConnected() &&
           connection_.registerObject(
               QStringLiteral("/StatusNotifierWatcher"), &watcher_,
               QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties) &&
           connection_.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

QDBusMessage NotificationArea::Call(const QDBusMessage& call) const {
  const QDBusPendingCall pending = connection_.asyncCall(call, 5000);
  // Runs the event loop while waiting. The call's own limit of 5000 ms ends first, so a silent
  // item normally yields an error message, not an empty one.
  if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000)) return {};
  return pending.reply();
}

QVariant NotificationArea::ItemProperty(const QString& service, const QString& name) const {
  QDBusMessage get = QDBusMessage::createMethodCall(
      service, QStringLiteral("/StatusNotifierItem"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.kde.StatusNotifierItem") << name;
  const QDBusMessage reply = Call(get);
  if (reply.type() != QDBusMessage::ReplyMessage) return {};
  // Get wraps the property in a D-Bus variant, which is unwrapped here.
  return reply.arguments().at(0).value<QDBusVariant>().variant();
}

int NotificationArea::LargestPicture(const QDBusArgument& pictures) {
  int largest = 0;
  pictures.beginArray();
  while (!pictures.atEnd()) {
    int width = 0;
    int height = 0;
    QByteArray pixels;
    pictures.beginStructure();
    pictures >> width >> height >> pixels;
    pictures.endStructure();
    // Four bytes make a pixel: a 22 by 22 picture counts as 484 only if it brings 1936 bytes.
    if (pixels.size() == width * height * 4) largest = std::max(largest, width * height);
  }
  pictures.endArray();
  return largest;
}

}  // namespace tekvino
