// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/program/ProgramFixture.h"
#include "tray/TrayIcon.h"

namespace tekvino {
namespace {

QMessageBox* Notice() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "noTrayMessage") return qobject_cast<QMessageBox*>(window);
  }
  return nullptr;
}

// Each sentence stands on a line of its own, as wide as it needs: none is broken so that a
// word or two stand alone on the next line.
TEST(NoTrayNoticeTest, ReadsInWholeSentencesWithoutALineBrokenByTheWidth) {
  if (TrayIcon::AreaAvailable()) GTEST_SKIP() << "the display has a notification area";
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=1\n[adres]\n0=http://127.0.0.1:9/rss.xml\n");
  ProgramInFolder running(folder);
  running.program.Start();
  QMessageBox* notice = Notice();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));

  const auto* label = notice->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  const QStringList lines = label->text().split('\n');
  EXPECT_EQ(lines.size(), 3);
  for (const QString& line : lines) {
    EXPECT_TRUE(line.endsWith('.')) << line.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
        << line.toStdString();
  }
  const int shownLines = label->fontMetrics()
                             .boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text())
                             .height() /
                         label->fontMetrics().lineSpacing();
  EXPECT_EQ(shownLines, lines.size());
  notice->close();
}

}  // namespace
}  // namespace tekvino
