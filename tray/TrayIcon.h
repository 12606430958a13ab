// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <array>

#include "common/CycleReport.h"

namespace tekvino {

// The program's icon in the notification area. Its picture and hint tell how the updates
// stand. The clicks ask for the same things on both kinds of notification area: on an XEmbed
// tray a left click asks for the program's windows on top and a double click for the recent
// alerts; a StatusNotifierItem host has no double click, so there its middle click asks for
// the recent alerts (its left click for the windows, as on XEmbed). The right button opens the
// menu. The icon goes with this object.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // The notification area passes on no more of a hint than this.
  static constexpr qsizetype kLongestHint = 127;

  // images holds tray_<status>_<size>.png for the four statuses.
  TrayIcon(QMenu& menu, const QDir& images);
  ~TrayIcon() override;

  // False where the desktop offers no notification area.
  static bool AreaAvailable();

  // The picture and hint of how the updates stand.
  void Show(const CycleReport& report);

  const QSystemTrayIcon& Icon() const { return icon_; }
  // The picture of each status, in the sizes panels ask for.
  const QIcon& Picture(CycleReport::Status status) const {
    return pictures_.at(static_cast<std::size_t>(status));
  }

 signals:
  void raiseRequested();
  void recentAlertsRequested();

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);

  std::array<QIcon, 4> pictures_;
  QSystemTrayIcon icon_;
};

}  // namespace tekvino
