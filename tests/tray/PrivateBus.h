// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace tekvino {

// A session bus of the test's own, so that no desktop's notification area answers. Its
// address is empty when dbus-daemon is not installed or did not start.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const QString& Address() const { return address_; }
  QDBusConnection Connect() const;

 private:
  QProcess daemon_;
  QString address_;
};

}  // namespace tekvino
