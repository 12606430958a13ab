// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include "platform/SystemScreenMetrics.h"
#include "tests/bar/BarFixture.h"
#include "tests/bar/DockWindow.h"

namespace tekvino {
namespace {

// A panel along the top of the screen, as GNOME's, or a taskbar along the bottom: the window
// manager takes its strip off the work area, and the risen bar rests on the screen's bottom
// edge or on the taskbar, never above a strip of desktop.
class WorkAreaTest : public BarTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      GTEST_SKIP() << "needs an X display";
    }
    BarTest::SetUp();
  }

  SystemScreenMetrics system;
};

struct PanelCase {
  DockWindow::Edge edge;
  QRect workArea;
  int shownTop;
};

TEST_F(WorkAreaTest, TheRisenBarRestsOnTheBottomEdgeOfTheWorkArea) {
  const PanelCase cases[] = {
      {DockWindow::Edge::kTop, QRect(0, 28, 1920, 1052), 1043},
      {DockWindow::Edge::kBottom, QRect(0, 0, 1920, 1052), 1015},
  };
  for (const PanelCase& row : cases) {
    const DockWindow panel(row.edge, 28);
    ASSERT_TRUE(panel.Connected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return system.PrimaryWorkArea() == row.workArea; }, 5000))
        << "the window manager (openbox) did not reserve the panel's strip";

    TickerBar real({system, cues, opener, clock}, settings, lists, folder.Path());
    real.ShowParked();
    real.TakeFinalHeight();
    EXPECT_EQ(real.y(), 1081) << "hidden just below the screen, as without a panel";
    Queue(1, "Komunikat dla mieszkańców");
    real.PresentIfIdle();
    EXPECT_EQ(real.Inside().slide.Target(), row.shownTop);
    while (real.Inside().slide.IsSliding()) real.Inside().slide.OnSlideTick();
    EXPECT_EQ(real.geometry(), QRect(0, row.shownTop, 1920, TickerBar::kHeight));

    real.SkipAlert();
    while (real.Inside().slide.IsSliding()) real.Inside().slide.OnSlideTick();
    EXPECT_EQ(real.y(), 1081);
  }
}

}  // namespace
}  // namespace tekvino
