// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tray/StatusNotifierWatcher.h"

#include <QDBusMessage>

namespace tekvino {

// An item may name itself by its bus name or by its object path alone; the latter is meant
// on the caller's own connection.
void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
  items_ << service;
  emit StatusNotifierItemRegistered(service);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {
  emit StatusNotifierHostRegistered();
}

}  // namespace tekvino
