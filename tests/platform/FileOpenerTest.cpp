// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFileOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/platform/ScopedEnvironmentVariable.h"

namespace tekvino {
namespace {

// A folder on PATH alone, with an xdg-open that notes what it was asked to open and exits
// with the given status, as the real one does when no program takes the file.
class DesktopWithOpener {
 public:
  explicit DesktopWithOpener(std::optional<int> exitStatus) {
    if (exitStatus) {
      QFile script(folder_.filePath("xdg-open"));
      EXPECT_TRUE(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + folder_.filePath("asked").toUtf8() +
                   "\"\nexit " + QByteArray::number(*exitStatus) + "\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QString Asked() const {
    QFile asked(folder_.filePath("asked"));
    return asked.open(QIODevice::ReadOnly) ? QString::fromUtf8(asked.readAll()) : QString();
  }
  QByteArray Path() const { return folder_.path().toUtf8(); }

 private:
  QTemporaryDir folder_;
};

TEST(FileOpenerTest, HandsTheFileToTheDesktopAndSaysWhenAProgramTookIt) {
  const DesktopWithOpener desktop(0);
  const ScopedEnvironmentVariable path("PATH", desktop.Path());
  std::optional<bool> opened;
  SystemFileOpener().Open("/home/ja/Tekvino z kanałami/config.ini",
                          [&](bool answer) { opened = answer; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 5000));
  EXPECT_TRUE(*opened);
  EXPECT_EQ(desktop.Asked(), QString::fromUtf8("/home/ja/Tekvino z kanałami/config.ini"));
}

TEST(FileOpenerTest, ReportsAFailureWhenNoProgramTakesTheFileOrNoOpenerExists) {
  for (const std::optional<int> status :
       {std::optional<int>(3), std::optional<int>(4), std::optional<int>()}) {
    const DesktopWithOpener desktop(status);
    const ScopedEnvironmentVariable path("PATH", desktop.Path());
    std::optional<bool> opened;
    SystemFileOpener().Open("/tmp/config.ini", [&](bool answer) { opened = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 5000)) << status.value_or(-1);
    EXPECT_FALSE(*opened);
  }
}

}  // namespace
}  // namespace tekvino
