// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>

#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tray/TrayIcon.h"

namespace tekvino {
namespace {

TEST(ProgramTest, ShowsTheAlertsOfLocalFeedsOneAfterAnother) {
  ProgramOnNews started({{"Pożar hali magazynowej pod Łodzią", "http://example.org/1"},
                         {"Zwykła wiadomość o pogodzie na jutro", "http://example.org/2"}});
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  EXPECT_TRUE(program.Inside().updateTimer.isActive());

  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Inside().current.has_value(); }, 10000));
  EXPECT_EQ(bar.Inside().current->level, 3);
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000)) << bar.y();
  EXPECT_TRUE(program.Inside().trayIcon.Icon().toolTip().startsWith(
      QString::fromUtf8("Tekvino\nWiadomości pobrane o: ")))
      << program.Inside().trayIcon.Icon().toolTip().toStdString();

  bar.SkipAlert();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bar.Inside().current->link == "http://example.org/2"; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000)) << bar.y();
  EXPECT_EQ(bar.Inside().current->level, 0);
}

// A server that sends endless headers costs its feed the time the headers may take, the other
// feed keeps its alert, the cycle ends, and the next one runs and ends too. The limits are the
// program's own, shortened.
TEST(ProgramTest, EndlessHeadersCostOneFeedItsHeadersLimitAndTheNextCycleRuns) {
  const NewsServer news(QList<QPair<QByteArray, QByteArray>>{
      {"Pożar hali magazynowej pod Łodzią", "http://example.org/1"}});
  HttpTestServer hostile;
  const quint16 port = hostile.Listen();
  hostile.Route("/endless.xml", TestResponse::EndlessHeaders());
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" +
                     hostile.Url(port, "/endless.xml").toString().toUtf8() +
                     "\n1=" + news.Address().toUtf8() + "\n[alert3]\n0=pożar\n");
  ProgramInFolder running(folder, {.connect = std::chrono::seconds(1),
                                   .request = std::chrono::seconds(3),
                                   .headers = std::chrono::seconds(1)});
  Program& program = running.program;
  program.Start();
  TickerBar& bar = program.Inside().bar;

  // Feeds are processed in their order: the second one's alert comes when the first has failed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Inside().current.has_value(); }, 15000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.Inside().cycle.IsRunning(); }, 5000));
  EXPECT_EQ(program.Inside().trayIcon.Icon().icon().cacheKey(),
            program.Inside().trayIcon.Picture(CycleReport::Status::kFeedFailed).cacheKey());

  // Qt's thread of the flooded feed may still be reading the flood: that feed may wait for a
  // connection, at most for the request limit, but the cycle ends and the other feed is asked.
  program.Inside().cycle.StartUpdate();
  EXPECT_TRUE(program.Inside().cycle.IsRunning());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.Inside().cycle.IsRunning(); }, 15000));
  EXPECT_EQ(news.Requests(), 2);
}

// Hundreds of patterns that give up on a title: one message names ten of them and fits on the
// screen.
TEST(ProgramTest, RunawayPatternsAreToldInAMessageThatFitsOnTheScreen) {
  const QByteArray run(60, 'a');
  const NewsServer news({{run + "! Pożar w porcie", "http://example.org/1"},
                         {run + "? Nic ważnego dzisiaj", "http://example.org/2"}});
  QByteArray config = news.Config() + "[alert1]\n";
  for (int key = 0; key < 804; ++key) {
    config += QByteArray::number(key) + "=(a+)+$|" + QByteArray::number(key) + "z\n";
  }
  ProgramFolder folder;
  folder.WriteConfig(config);
  QString text;
  int height = 0;
  int screenHeight = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    text = box->text();
    height = box->frameGeometry().height();
    screenHeight = box->screen()->availableGeometry().height();
    poll.stop();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(50);
  ProgramInFolder running(folder);
  running.program.Start();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 20000));
  // A first line, ten patterns and how many more, of the as many as the list takes.
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 12) << text.toStdString();
  EXPECT_EQ(lines[1],
            QString::fromUtf8("Wzorzec \"(a+)+$|0z\" w [alert1] 0 (za dużo prób dopasowania)"));
  EXPECT_TRUE(lines[11].startsWith(QString::fromUtf8("… i "))) << text.toStdString();
  EXPECT_TRUE(lines[11].endsWith(" innych")) << text.toStdString();
  EXPECT_GT(height, 0);
  EXPECT_LE(height, screenHeight);
}

// Eleven dates no layout reads, one of them twice: one message lists the first ten.
TEST(ProgramTest, UnrecognisedDatesAreToldOncePerCycle) {
  HttpTestServer server;
  const quint16 port = server.Listen();
  QByteArray feed = "<rss><channel><title>Test</title>";
  for (int i = 0; i < 12; ++i) {
    feed += "<item><title>Wiadomosc numer " + QByteArray::number(i) +
            "</title><link>http://example.org/odd/" + QByteArray::number(i) +
            "</link><pubDate>kiedys " + QByteArray::number(i % 11) + " o 12:00:00</pubDate></item>";
  }
  server.Route("/odd.xml", TestResponse::Ok(feed + "</channel></rss>"));
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" +
                     server.Url(port, "/odd.xml").toString().toUtf8() + "\n");
  ProgramInFolder running(folder);
  running.program.Start();

  QMessageBox* message = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window->objectName() == "unrecognisedDatesMessage" && window->isVisible()) {
            message = qobject_cast<QMessageBox*>(window);
          }
        }
        return message != nullptr;
      },
      10000));
  const QStringList lines = message->text().split('\n');
  EXPECT_TRUE(lines.contains("kiedys 0 o 12:00:00"));
  EXPECT_TRUE(lines.contains("kiedys 9 o 12:00:00"));
  EXPECT_FALSE(lines.contains("kiedys 10 o 12:00:00"));
  EXPECT_EQ(lines.last(), QString::fromUtf8("… i 1 innych"));
}

TEST(ProgramTest, WithoutFeedsNoCycleRunsAndTheTimerStaysOff) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  EXPECT_FALSE(program.Inside().updateTimer.isActive());
  EXPECT_FALSE(program.Inside().cycle.IsRunning());
  EXPECT_EQ(program.Inside().trayIcon.Icon().toolTip(), "Tekvino");
}

TEST(ProgramTest, DelayedUpdateWaitsForTheTimerAtTheConfiguredInterval) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nCzas=2,5\n[adres]\n0=http://127.0.0.1:9/feed.xml\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  EXPECT_FALSE(program.Inside().cycle.IsRunning());
  EXPECT_TRUE(program.Inside().updateTimer.isActive());
  // Without a Polish locale "2,5" is no number: the default of 5 minutes holds.
  const int expected = QLocale::system().decimalPoint() == "," ? 150000 : 300000;
  EXPECT_EQ(program.Inside().updateTimer.interval(), expected);
}

TEST(ProgramTest, ASecondCopyEndsAtOnceWithStatusZeroWhileTheFirstRuns) {
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(TEKVINO_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QFile::exists(runtime.filePath("TEKVINO_MUTEX")); }, 5000));

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(TEKVINO_PROGRAM, {});
  ASSERT_TRUE(second.waitForFinished(5000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  // Log-off and shutdown ask with SIGTERM: the program takes itself down in order.
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(5000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(ProgramTest, EndsInOrderWhenAskedToEndWhileStillStarting) {
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(TEKVINO_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted());
  // The lock is the first thing taken, long before the window exists.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QFile::exists(runtime.filePath("TEKVINO_MUTEX")); }, 5000));

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace tekvino
