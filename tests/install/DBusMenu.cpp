// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/install/DBusMenu.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QVariantMap>
#include <utility>

#include "tests/tray/NotificationArea.h"

namespace tekvino {
namespace {

// Reads and clicks a program's menu over D-Bus, with every call going through the
// NotificationArea. The constructor asks once for the menu's object path, and Find and Click send
// their messages there.
const QString kInterface = QStringLiteral("com.canonical.dbusmenu");

}  // namespace

DBusMenu::DBusMenu(const NotificationArea& area, QString service)
    : area_(area), service_(std::move(service)) {
  path_ = area_.ItemProperty(service_, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
}

// Items are asked for by number; the numbers a menu uses are small.
std::optional<int> DBusMenu::Find(const QString& label) const {
  QList<int> ids;
  // Only the numbers 0 to 499 are asked for, so an item numbered higher is not found.
  for (int id = 0; id < 500; ++id) ids << id;
  QDBusMessage ask = QDBusMessage::createMethodCall(service_, path_, kInterface,
                                                    QStringLiteral("GetGroupProperties"));
  ask << QVariant::fromValue(ids) << QStringList{QStringLiteral("label")};
  const QDBusMessage reply = area_.Call(ask);
  if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  const QDBusArgument items = reply.arguments().at(0).value<QDBusArgument>();
  std::optional<int> found;
  items.beginArray();
  while (!items.atEnd()) {
    int id = 0;
    QVariantMap properties;
    items.beginStructure();
    items >> id >> properties;
    items.endStructure();
    // When several items share the label, the last one in the reply wins.
    if (properties.value(QStringLiteral("label")).toString() == label) found = id;
  }
  items.endArray();
  return found;
}

bool DBusMenu::Click(const QString& label) const {
  // The number is looked up anew for each click, as a program may renumber its items.
  const std::optional<int> id = Find(label);
  if (!id) return false;
  QDBusMessage click =
      QDBusMessage::createMethodCall(service_, path_, kInterface, QStringLiteral("Event"));
  // The types must match the Event signature: int, string, variant and unsigned timestamp.
  click << *id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0U;
  return area_.Call(click).type() == QDBusMessage::ReplyMessage;
}

}  // namespace tekvino
