// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayIcon.h"

#include <QMenu>

#include "tray/TrayHint.h"

namespace tekvino {

namespace {

// The pixel sizes loaded for each status; every one needs its file among the images.
constexpr int kSizes[] = {16, 22, 24, 32, 64};

}  // namespace

TrayIcon::TrayIcon(QMenu& menu, const QDir& images) {
  // The index is the number of the status, as Picture() looks it up, so the order of
  // CycleReport::Status and the file names must agree: status 3 at size 22 is tray_3_22.png.
  for (std::size_t index = 0; index < pictures_.size(); ++index) {
    for (const int size : kSizes) {
      pictures_[index].addFile(images.filePath(QString("tray_%1_%2.png").arg(index).arg(size)),
                               QSize(size, size));
    }
  }
  icon_.setObjectName("trayIcon");
  // QSystemTrayIcon does not own its menu, so the caller must keep it alive as long as the icon.
  icon_.setContextMenu(&menu);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
  // Stands until the first Show(). The picture is set before show(), as an icon without one has
  // nothing to display.
  icon_.setIcon(Picture(CycleReport::Status::kFetched));
  icon_.setToolTip(QStringLiteral("Tekvino"));
  icon_.show();
}

TrayIcon::~TrayIcon() { icon_.hide(); }

bool TrayIcon::AreaAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayIcon::Show(const CycleReport& report) {
  icon_.setIcon(Picture(report.status));
  icon_.setToolTip(TrayHint(report).left(kLongestHint));
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      emit raiseRequested();
      break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
      emit recentAlertsRequested();
      break;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::Unknown:
      break;  // the menu opens by itself
  }
}

}  // namespace tekvino
