// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bar/FontScale.h"
#include "bar/LevelStyle.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_window_t Id(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// Where the X server really has the window, whatever Qt believes.
int ScreenTop(QWidget& window) {
  const XReply<xcb_translate_coordinates_reply_t> reply(
      xcb_translate_coordinates_reply(
          Connection(), xcb_translate_coordinates(Connection(), Id(window), Root(), 0, 0), nullptr),
      &std::free);
  return reply ? reply->dst_y : INT_MIN;
}

// The windows a property of the root window lists; empty when it is not set.
std::vector<xcb_window_t> RootWindows(const char* property) {
  const XReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(
          Connection(),
          xcb_intern_atom(Connection(), 1, static_cast<std::uint16_t>(std::strlen(property)),
                          property),
          nullptr),
      &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  const XReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          Connection(),
          xcb_get_property(Connection(), 0, Root(), atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr),
      &std::free);
  if (!reply) return {};
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

bool WindowManagerRuns() { return !RootWindows("_NET_SUPPORTING_WM_CHECK").empty(); }

bool Listed(QWidget& window, const std::vector<xcb_window_t>& windows) {
  return std::find(windows.begin(), windows.end(), Id(window)) != windows.end();
}

// The window's place among the top-level windows, bottom first; a managed window counts by
// the frame the window manager put it in.
int StackingIndex(QWidget& window) {
  xcb_window_t topLevel = Id(window);
  for (;;) {
    const XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), topLevel), nullptr),
        &std::free);
    if (!tree || tree->parent == Root()) break;
    topLevel = tree->parent;
  }
  const XReply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), Root()), nullptr),
      &std::free);
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  const auto* found = std::find(children, children + count, topLevel);
  return found == children + count ? -1 : static_cast<int>(found - children);
}

class WindowTest : public BarTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Connection(), nullptr) << "needs an X display";
    BarTest::SetUp();
  }
};

TEST_F(WindowTest, StartsBelowTheScreenAsWideAsTheWorkArea) {
  EXPECT_EQ(bar->objectName(), "TickerBar");
  EXPECT_EQ(bar->windowTitle(), "Tekvino");
  EXPECT_EQ(bar->geometry(), QRect(0, 1081, 1920, 37));
  EXPECT_EQ(bar->Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_FALSE(bar->Inside().slide.IsSliding());
  EXPECT_FALSE(bar->Inside().pulse.IsRunning());
  EXPECT_EQ(bar->grab().toImage().pixelColor(700, 0), QColor::fromRgb(kDesignBarColour));
  const Qt::WindowFlags flags = bar->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::Tool));
  EXPECT_EQ(Find<GlowLabel>("dateLabel")->Text(), "-");
  EXPECT_EQ(Find<GlowLabel>("waitingCount")->Text(), "-");
  EXPECT_EQ(Find<GlowLabel>("contentLabel")->Text(), "");
}

TEST_F(WindowTest, TakesTheDesignHeightUntilItIsFirstShown) {
  TickerBar fresh(Doubles(), settings, lists, folder.Path());
  EXPECT_EQ(fresh.geometry(), QRect(0, 1081, 1920, TickerBar::kDesignHeight));
  fresh.show();
  fresh.TakeFinalHeight();
  EXPECT_EQ(fresh.geometry(), QRect(0, 1081, 1920, TickerBar::kHeight));
}

TEST_F(WindowTest, SpansAWorkAreaThatDoesNotStartAtTheLeftEdge) {
  screen.workArea = QRect(64, 0, 1856, 1080);
  CreateBar();
  EXPECT_EQ(bar->geometry(), QRect(64, 1081, 1856, 37));
}

// Openbox keeps ordinary windows on the screen; the hidden bar must stand below it all the
// same, and really travel to the shown position and back.
TEST_F(WindowTest, ReallyStandsBelowTheScreenUnderAWindowManager) {
  ASSERT_TRUE(WindowManagerRuns()) << "needs a window manager on the display (openbox)";
  QWidget ordinary(nullptr, Qt::FramelessWindowHint | Qt::Tool);
  ordinary.setGeometry(0, 1081, 1920, 37);
  ordinary.show();
  // The manager does clamp ordinary windows, and lists them.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return ScreenTop(ordinary) != 1081 && Listed(ordinary, RootWindows("_NET_CLIENT_LIST"));
      },
      3000));

  // Whatever the manager does with the bar, shown before the ordinary window, it has done.
  EXPECT_EQ(ScreenTop(*bar), 1081);
  Queue(1, "Pierwszy alert na pasku");
  PresentAndRise();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenTop(*bar) == 1043; }, 3000)) << ScreenTop(*bar);
  EXPECT_EQ(bar->y(), 1043);

  // Not a window the manager lists, so no taskbar shows it.
  const std::vector<xcb_window_t> clients = RootWindows("_NET_CLIENT_LIST");
  EXPECT_TRUE(Listed(ordinary, clients));
  EXPECT_FALSE(Listed(*bar, clients));

  bar->SkipAlert();
  DriveSlide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenTop(*bar) == 1081; }, 3000)) << ScreenTop(*bar);
  EXPECT_EQ(bar->y(), 1081);
}

// A window the user has just brought forward stays below the bar once the bar has risen.
TEST_F(WindowTest, TheRisenBarStandsAboveOtherWindows) {
  ASSERT_TRUE(WindowManagerRuns()) << "needs a window manager on the display (openbox)";
  QWidget other;
  other.setGeometry(0, 700, 1920, 380);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  other.raise();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  Queue(1, "Alert ponad innymi oknami");
  bar->PresentIfIdle();
  bar->Inside().slide.OnSlideTick();
  DriveSlide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return StackingIndex(*bar) > StackingIndex(other); }, 3000));
}

struct ResolutionCase {
  int dpi;
  int pixels;
};

TEST_F(WindowTest, LabelTextFollowsTheScreenResolution) {
  const ResolutionCase cases[] = {{96, 16}, {120, 15}, {144, 18}, {192, 27}, {110, 21}};
  for (const ResolutionCase& row : cases) {
    screen.dpi = row.dpi;
    CreateBar();
    EXPECT_EQ(bar->ScaleFontSize(12), ScaleFontSize(12, row.dpi));
    for (const char* label : {"dateLabel", "contentLabel", "waitingCount"}) {
      const QFont font = Find(label)->font();
      EXPECT_EQ(font.pixelSize(), row.pixels) << label << " at " << row.dpi;
      EXPECT_TRUE(font.bold()) << label;
      EXPECT_EQ(font.family(), "Century Gothic") << label;
    }
  }
}

}  // namespace
}  // namespace tekvino
