#include "tray/TrayIcon.h"

#include <QMenu>

#include "app/TrayStatus.h"

namespace tekvino {

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 64};

}  // namespace

TrayIcon::TrayIcon(const TrayStatus& status, QMenu& menu, const QDir& images) : status_(status) {
  for (std::size_t index = 0; index < pictures_.size(); ++index) {
    for (const int size : kSizes) {
      pictures_[index].addFile(images.filePath(QString("tray_%1_%2.png").arg(index).arg(size)),
                               QSize(size, size));
    }
  }
  icon_.setObjectName("trayIcon");
  icon_.setContextMenu(&menu);
  connect(&status_, &TrayStatus::changed, this, &TrayIcon::ShowStatus);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
  ShowStatus();
  icon_.show();
}

TrayIcon::~TrayIcon() { icon_.hide(); }

bool TrayIcon::AreaAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayIcon::ShowStatus() {
  icon_.setIcon(Picture(status_.ImageIndex()));
  icon_.setToolTip(status_.Hint().left(kLongestHint));
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::Trigger) emit raiseRequested();
  if (reason == QSystemTrayIcon::DoubleClick) emit recentAlertsRequested();
}

}  // namespace tekvino
