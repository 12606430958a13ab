// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayIcon.h"

#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "common/CycleReport.h"
#include "engine/Settings.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

// TEKVINO_ASSETS_DIR has to expand to a string literal, since it is joined to "/Images" before the
// program runs.
const QDir kImages(QStringLiteral(TEKVINO_ASSETS_DIR "/Images"));

class TrayIconTest : public testing::Test {
 protected:
  // Declared ahead of the icon, because the icon's constructor takes a reference to it. Members
  // are destroyed in reverse order, so the icon also goes first and its menu is there to the end.
  QMenu menu;
  TrayIcon icon{menu, kImages};
};

using Status = CycleReport::Status;

// A report and the whole hint, in UTF-8, that the icon has to show for it.
struct ReportCase {
  CycleReport report;
  const char* hint;
};

TEST_F(TrayIconTest, PictureAndHintTellHowTheUpdatesStand) {
  EXPECT_EQ(icon.Icon().toolTip(), "Tekvino");
  // Copies of a QIcon share one cache key, so equal keys mean that the icon shows this very
  // picture, without comparing pixels.
  EXPECT_EQ(icon.Icon().icon().cacheKey(), icon.Picture(Status::kFetched).cacheKey());
  EXPECT_TRUE(icon.Icon().isVisible());
  EXPECT_EQ(icon.Icon().contextMenu(), &menu);

  // The malformed XML row carries a detail that its hint leaves out, as that kind is told by line
  // and column alone.
  const ReportCase rows[] = {
      {{.status = Status::kDownloading}, "Tekvino\nTrwa pobieranie wiadomości..."},
      {{.status = Status::kFeedFailed,
        .failedFeed = "example.org/rss: ",
        .failure = {.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = 404}},
       "Tekvino\nCo najmniej jeden kanał nie odpowiada!\nexample.org/rss: HTTP 404 – nie "
       "znaleziono"},
      {{.status = Status::kFeedFailed,
        .failedFeed = "example.org/rss: ",
        .failure = {.kind = FeedFailure::Kind::kMalformedXml,
                    .line = 3,
                    .column = 7,
                    .detail = "</tytul> closes no open element"}},
       "Tekvino\nCo najmniej jeden kanał nie odpowiada!\nexample.org/rss: niepoprawny XML "
       "(wiersz 3, kolumna 7)"},
      {{.status = Status::kNoConnection}, "Tekvino\nProblem z Internetem!"},
      {{.status = Status::kFetched, .finishedAt = QTime(10, 15)},
       "Tekvino\nWiadomości pobrane o: 10:15:00"},
  };
  // One icon goes through all the rows, so each report also has to replace the picture and hint
  // left by the row before. The last row's 10:15:00 rests on the long time format of the system's
  // locale.
  for (const auto& [report, hint] : rows) {
    icon.Show(report);
    EXPECT_EQ(icon.Icon().icon().cacheKey(), icon.Picture(report.status).cacheKey()) << hint;
    EXPECT_EQ(icon.Icon().toolTip(), QString::fromUtf8(hint));
  }
}

TEST_F(TrayIconTest, EveryPictureComesInTheSizesPanelsAskFor) {
  // 0 to 3 are the numbers of the statuses, which serve both as the index of the picture and as
  // the first number in its file name.
  for (int image = 0; image < 4; ++image) {
    for (const int size : {16, 22, 24, 32}) {
      EXPECT_EQ(icon.Picture(static_cast<Status>(image)).pixmap(size).size(), QSize(size, size))
          << image << " " << size;
      // The size of the pixmap alone does not prove that the file is there: QIcon scales a larger
      // picture down, so a missing 22 could be made from the 24 or the 32.
      EXPECT_TRUE(
          QFileInfo::exists(kImages.filePath(QString("tray_%1_%2.png").arg(image).arg(size))));
    }
  }
}

TEST_F(TrayIconTest, HintIsCutToWhatTheNotificationAreaTakes) {
  // The full hint would be 276 characters: 47 for the two fixed lines, 17 for the feed, 12 for the
  // words about the network and 200 for the detail. Cut to 127, it keeps 51 of the detail's
  // letters.
  icon.Show(
      {.status = Status::kFeedFailed,
       .failedFeed = "example.org/rss: ",
       .failure = {.kind = FeedFailure::Kind::kNetwork, .detail = QString(200, QChar(u'ż'))}});
  // QString counts UTF-16 units, not bytes, so each "ż" counts as one here though it takes two
  // bytes in UTF-8.
  EXPECT_EQ(icon.Icon().toolTip().size(), TrayIcon::kLongestHint);
  EXPECT_TRUE(icon.Icon().toolTip().startsWith(
      QString::fromUtf8("Tekvino\nCo najmniej jeden kanał nie odpowiada!\nexample.org/rss: błąd "
                        "sieci: żż")));
}

// A double click on an XEmbed tray, a middle click (SecondaryActivate) on a StatusNotifierItem
// host, which has no double click.
TEST_F(TrayIconTest, ClicksAskForTheWindowsOnTopAndDoubleOrMiddleClicksForRecentAlerts) {
  QSignalSpy raise(&icon, &TrayIcon::raiseRequested);
  QSignalSpy recent(&icon, &TrayIcon::recentAlertsRequested);
  // Icon() gives a const reference, while emitting a signal needs a mutable object. The test emits
  // activated itself, in the place of a notification area, so it needs no real one.
  auto& tray = const_cast<QSystemTrayIcon&>(icon.Icon());
  emit tray.activated(QSystemTrayIcon::Trigger);
  // The signals are connected directly within one thread, so the spies have counted by the time
  // emit returns; no event loop has to run.
  EXPECT_EQ(raise.count(), 1);
  EXPECT_EQ(recent.count(), 0);
  emit tray.activated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(recent.count(), 1);
  emit tray.activated(QSystemTrayIcon::MiddleClick);
  EXPECT_EQ(recent.count(), 2);
  emit tray.activated(QSystemTrayIcon::Context);  // the menu opens by itself
  // Still the one from the single click: neither the double click, the middle click nor the right
  // button may ask for the windows.
  EXPECT_EQ(raise.count(), 1);
  EXPECT_EQ(recent.count(), 2);
}

// Stands outside the fixture because it has to destroy the icon itself, in the middle of the test.
TEST(TrayIconLifetimeTest, TheIconGoesWithTheProgram) {
  QMenu menu;
  auto icon = std::make_unique<TrayIcon>(menu, kImages);
  // Dangles after the reset below; from there on only the spy is asked, which lives on its own.
  const QSystemTrayIcon* tray = &icon->Icon();
  EXPECT_TRUE(tray->isVisible());
  QSignalSpy gone(tray, &QObject::destroyed);
  icon.reset();
  EXPECT_EQ(gone.count(), 1);
}

// trayer, an XEmbed notification area at the top right of the screen.
class XEmbedHost {
 public:
  // Leaves started_ false when trayer is not found, does not start, or offers no notification area
  // within 5 seconds.
  XEmbedHost() {
    if (QStandardPaths::findExecutable("trayer").isEmpty()) return;
    process_.start("trayer",
                   {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
                    "--transparent", "false", "--tint", "0x303030", "--SetDockType", "true"});
    // A running process is not enough: the area is there only once trayer has announced itself, so
    // this waits while events are handled.
    started_ = process_.waitForStarted() &&
               QTest::qWaitFor([] { return TrayIcon::AreaAvailable(); }, 5000);
  }
  ~XEmbedHost() {
    // Asks trayer to end and gives it up to 3 seconds, so that the process is normally gone before
    // QProcess is destroyed.
    process_.terminate();
    process_.waitForFinished(3000);
  }
  bool Started() const { return started_; }

 private:
  QProcess process_;
  bool started_ = false;
};

// Window 0 is the whole screen, so the area is in screen coordinates. A picture that cannot be
// saved fails the test but does not stop it.
void SaveScreen(const QRect& area, const QString& name) {
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                       area.width(), area.height());
  EXPECT_TRUE(picture.save(QDir(TEKVINO_SCREENSHOT_DIR).filePath(name))) << name.toStdString();
}

TEST(XEmbedTrayTest, TheIconSitsInTheNotificationAreaAndOpensItsMenu) {
  // Declared first, so that it is destroyed last, after the icon embedded in it.
  XEmbedHost host;
  if (!host.Started()) GTEST_SKIP() << "trayer, an XEmbed notification area, is not installed";
  Settings settings;
  TrayMenu menu(settings, false);
  TrayIcon icon(menu, kImages);
  // The geometry stays empty until the host has taken the icon in, which happens through events
  // some time after show().
  ASSERT_TRUE(QTest::qWaitFor([&] { return !icon.Icon().geometry().isEmpty(); }, 5000))
      << "the icon was not embedded";
  EXPECT_LE(icon.Icon().geometry().width(), 32);

  icon.Show({.status = CycleReport::Status::kFeedFailed,
             .failedFeed = "example.org/rss: ",
             .failure = {.kind = FeedFailure::Kind::kHttpStatus, .httpStatus = 404}});
  QTest::qWait(100);  // the host repaints the new picture
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // QRect::right() is the last column inside, so 199 less starts a strip of 200: on a screen 1920
  // wide, right() is 1919 and the strip covers 1720 to 1919. Its height of 24 is the one given to
  // trayer.
  SaveScreen(QRect(screen.right() - 199, 0, 200, 24), "tray_area.png");

  // Where the right button on the icon opens it: under the icon, pushed back onto the screen.
  menu.popup(QPoint(screen.right() - 12, 26));
  // popup() returns before the menu is drawn; a picture taken at once could miss it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  // The smallest rectangle around both the menu and the strip, so that one picture shows the icon
  // with its menu.
  SaveScreen(menu.geometry().united(QRect(screen.right() - 199, 0, 200, 24)), "tray_menu.png");
  menu.hide();
}

}  // namespace
}  // namespace tekvino
