// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tekvino {

namespace {

// Asks Qt for the primary screen at each call and falls back to the constants here while there is
// none.
const QRect kNoScreen(0, 0, 1920, 1080);
constexpr int kDesignDpi = 96;

}  // namespace

int SystemScreenMetrics::VirtualDesktopHeight() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The virtual geometry spans the monitors that form one desktop with the primary: two of 1080
  // pixels stacked give 2160.
  return screen != nullptr ? screen->virtualGeometry().height() : kNoScreen.height();
}

QRect SystemScreenMetrics::PrimaryWorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : kNoScreen;
}

int SystemScreenMetrics::LogicalDpi() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Rounds to the nearest whole number, so 95.6 becomes 96 and not 95.
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch()))
                           : kDesignDpi;
}

bool SystemScreenMetrics::CanStandBelowScreen() const {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace tekvino
