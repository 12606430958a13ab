// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFileOpener.h"

#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/FakeDesktopOpener.h"

namespace tekvino {
namespace {

// Opens a file through SystemFileOpener with a FakeDesktopOpener in the desktop's place, and
// checks the answer given to the callback. The answer may come later, so each test runs the event
// loop for up to five seconds until it is there.
TEST(FileOpenerTest, HandsTheFileToTheDesktopAndSaysWhenAProgramTookIt) {
  const FakeDesktopOpener desktop(0);
  std::optional<bool> opened;
  SystemFileOpener().Open("/home/ja/Tekvino z kanałami/config.ini",
                          [&](bool answer) { opened = answer; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 5000));
  EXPECT_TRUE(*opened);
  // The path arrives as one argument, with its blank and its Polish letter unchanged.
  EXPECT_EQ(desktop.Asked(),
            QStringList{QString::fromUtf8("/home/ja/Tekvino z kanałami/config.ini")});
}

TEST(FileOpenerTest, ReportsAFailureWhenNoProgramTakesTheFileOrNoOpenerExists) {
  // The last case has no status at all and stands for a desktop without an opener; it shows as -1
  // if the wait fails.
  for (const std::optional<int> status :
       {std::optional<int>(3), std::optional<int>(4), std::optional<int>()}) {
    const FakeDesktopOpener desktop(status);
    std::optional<bool> opened;
    SystemFileOpener().Open("/tmp/config.ini", [&](bool answer) { opened = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 5000)) << status.value_or(-1);
    EXPECT_FALSE(*opened);
  }
}

}  // namespace
}  // namespace tekvino
