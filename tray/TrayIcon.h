#pragma once

#include <QDir>
#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <array>

namespace tekvino {

class TrayStatus;

// The program's icon in the notification area. Its picture and hint follow the status of the
// last update; a left click asks for the program's windows on top, a double click for the
// recent alerts, and the right button opens the menu. The icon goes with this object.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // The notification area passes on no more of a hint than this.
  static constexpr qsizetype kLongestHint = 127;

  // images holds tray_<status>_<size>.png for the four statuses.
  TrayIcon(const TrayStatus& status, QMenu& menu, const QDir& images);
  ~TrayIcon() override;

  // False where the desktop offers no notification area.
  static bool AreaAvailable();

  const QSystemTrayIcon& Icon() const { return icon_; }
  // The picture of each status, in the sizes panels ask for.
  const QIcon& Picture(int status) const { return pictures_.at(static_cast<std::size_t>(status)); }

 signals:
  void raiseRequested();
  void recentAlertsRequested();

 private:
  void ShowStatus();
  void Activated(QSystemTrayIcon::ActivationReason reason);

  const TrayStatus& status_;
  std::array<QIcon, 4> pictures_;
  QSystemTrayIcon icon_;
};

}  // namespace tekvino
