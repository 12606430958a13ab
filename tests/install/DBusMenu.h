// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace tekvino {

class NotificationArea;

// The menu of an icon in the notification area, as a desktop's panel reads it and clicks its
// items: the com.canonical.dbusmenu interface of the icon's program.
class DBusMenu {
 public:
  // The menu the icon that registered as service offers; no path when it offers none.
  DBusMenu(const NotificationArea& area, QString service);

  const QString& Path() const { return path_; }
  // The item with this label, submenus' items included.
  std::optional<int> Find(const QString& label) const;
  // False when no such item is there or the program did not answer.
  bool Click(const QString& label) const;

 private:
  const NotificationArea& area_;
  QString service_;
  QString path_;
};

}  // namespace tekvino
