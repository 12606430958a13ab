// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/FeedEditor.h"
#include "tests/platform/x11/OtherX11Client.h"
#include "tests/program/ProgramFixture.h"

namespace tekvino {
namespace {

std::vector<QMessageBox*> ShownMessages() {
  std::vector<QMessageBox*> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box != nullptr && box->isVisible()) shown.push_back(box);
  }
  return shown;
}

// Whether every window of above stands higher than below in the window manager's stack.
bool Above(const std::vector<xcb_window_t>& stack, const std::vector<QMessageBox*>& above,
           const QWidget& below) {
  const auto place = [&stack](WId window) {
    return std::find(stack.begin(), stack.end(), static_cast<xcb_window_t>(window)) - stack.begin();
  };
  const auto belowPlace = place(below.winId());
  if (belowPlace == static_cast<std::ptrdiff_t>(stack.size())) return false;
  return std::all_of(above.begin(), above.end(), [&](QMessageBox* box) {
    const auto boxPlace = place(box->winId());
    return boxPlace < static_cast<std::ptrdiff_t>(stack.size()) && boxPlace > belowPlace;
  });
}

// A first start with everything to say at once: config.ini cannot be read, the kept state is
// no state file, and there are no feeds, so the editor opens, stays on top and takes every
// input. Each message stands above it, the last one active, and can be answered.
TEST(MessagesAboveTest, EveryMessageOfAFirstStartStandsAboveTheFeedEditorAndIsActive) {
  const OtherX11Client windowManager;
  if (!windowManager.HasWindowManager()) GTEST_SKIP() << "no window manager on the display";
  ProgramFolder folder;
  ASSERT_TRUE(QDir().mkdir(folder.ConfigFile()));
  {
    QFile state(folder.StateFile());
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write("to nie jest plik stanu\n");
  }
  ProgramInFolder running(folder);
  running.program.Start();

  FeedEditor* editor = running.program.Inside().editor;
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  const std::vector<QMessageBox*> messages = ShownMessages();
  ASSERT_GE(messages.size(), 2U);
  for (QMessageBox* box : messages) ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Above(windowManager.StackingOrder(), messages, *editor); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const xcb_window_t active = windowManager.ActiveWindow();
        return std::any_of(messages.begin(), messages.end(), [active](QMessageBox* box) {
          return static_cast<xcb_window_t>(box->winId()) == active;
        });
      },
      5000));

  // The editor blocks every window but its own: a click on a message it blocked would go
  // nowhere, as the user's would.
  for (QMessageBox* box : messages) {
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownMessages().empty(); }, 5000));
  EXPECT_TRUE(editor->isVisible());
}

}  // namespace
}  // namespace tekvino
