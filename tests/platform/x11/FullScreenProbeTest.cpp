// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFullScreenProbe.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/platform/x11/OtherX11Client.h"

namespace tekvino {
namespace {

class FullScreenProbeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs an X display";
    // One client for all tests: the window manager may still be busy with a window that is
    // gone when a new client hands out the same window id again.
    static OtherX11Client client;
    other_ = &client;
    if (!other_->HasWindowManager()) GTEST_SKIP() << "needs a window manager on the display";
  }

  bool BecomesActive(xcb_window_t window) {
    return QTest::qWaitFor([&] { return other_->ActiveWindow() == window; }, 5000);
  }

  // Shows a window and waits until the window manager has made it active and, for a full
  // screen or maximised one, has also resized it.
  xcb_window_t ShowSettled(OtherX11Client::Kind kind) {
    const xcb_window_t window = other_->Show(kind);
    const bool resized = kind != OtherX11Client::Kind::kOrdinary;
    const bool settled = QTest::qWaitFor(
        [&] {
          return other_->ActiveWindow() == window &&
                 (other_->Size(window) != OtherX11Client::kOrdinarySize) == resized;
        },
        5000);
    return settled ? window : xcb_window_t{XCB_WINDOW_NONE};
  }

  OtherX11Client* other_ = nullptr;
  SystemFullScreenProbe probe_;
};

struct OtherWindowCase {
  const char* name;
  OtherX11Client::Kind kind;
  bool fullScreen;
};

void PrintTo(const OtherWindowCase& test, std::ostream* out) { *out << test.name; }

const OtherWindowCase kOtherWindowCases[] = {
    {"FullScreenWindowCounts", OtherX11Client::Kind::kFullScreen, true},
    {"OrdinaryWindowDoesNotCount", OtherX11Client::Kind::kOrdinary, false},
    {"MaximisedWindowDoesNotCount", OtherX11Client::Kind::kMaximised, false},
    {"DesktopDoesNotCount", OtherX11Client::Kind::kDesktop, false},
};

class OtherWindowTest : public FullScreenProbeTest,
                        public testing::WithParamInterface<OtherWindowCase> {};

TEST_P(OtherWindowTest, JudgesTheActiveWindowOfAnotherProgram) {
  const xcb_window_t window = ShowSettled(GetParam().kind);
  ASSERT_NE(window, XCB_WINDOW_NONE);

  EXPECT_EQ(probe_.IsForegroundFullScreen(), GetParam().fullScreen);
  other_->Destroy(window);
}

INSTANTIATE_TEST_SUITE_P(FullScreenProbe, OtherWindowTest, testing::ValuesIn(kOtherWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenProbeTest, OwnFullScreenWindowDoesNotCount) {
  QWindow own;
  own.showFullScreen();
  ASSERT_TRUE(BecomesActive(static_cast<xcb_window_t>(own.winId())));

  EXPECT_FALSE(probe_.IsForegroundFullScreen());
}

TEST_F(FullScreenProbeTest, ActiveWindowThatIsGoneIsNotFullScreen) {
  const xcb_window_t window = ShowSettled(OtherX11Client::Kind::kFullScreen);
  ASSERT_NE(window, XCB_WINDOW_NONE);
  ASSERT_TRUE(probe_.IsForegroundFullScreen());

  // The window manager may go on naming the window as active for a while.
  other_->Destroy(window);
  EXPECT_FALSE(probe_.IsForegroundFullScreen());
}

}  // namespace
}  // namespace tekvino
