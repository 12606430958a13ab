// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/tray/NotificationArea.h"

namespace tekvino {
namespace {

// The tool tip's title: a tool tip is (icon name, pictures, title, text).
QString ToolTipTitle(const NotificationArea& area, const QString& service) {
  const QVariant property = area.ItemProperty(service, QStringLiteral("ToolTip"));
  if (!property.canConvert<QDBusArgument>()) return QStringLiteral("no answer");
  const QDBusArgument toolTip = property.value<QDBusArgument>();
  QString iconName;
  QString title;
  QString text;
  toolTip.beginStructure();
  toolTip >> iconName;
  NotificationArea::LargestPicture(toolTip);
  toolTip >> title >> text;
  toolTip.endStructure();
  return title + text;
}

// The program started on the notification area's bus, with folders of its own.
struct ProgramOnBus {
  ProgramOnBus(const NotificationArea& area, const QString& executable) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", area.BusAddress());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", configHome.path());
    process.setProcessEnvironment(environment);
    process.start(executable, {});
  }

  QTemporaryDir runtime;
  QTemporaryDir configHome;
  QProcess process;
};

TEST(StatusNotifierTrayTest, TheProgramRegistersItsIconWithADBusNotificationArea) {
  const NotificationArea area;
  if (!area.Ready()) GTEST_SKIP() << "dbus-daemon is not installed";

  ProgramOnBus running(area, TEKVINO_PROGRAM);
  QProcess& program = running.process;
  ASSERT_TRUE(program.waitForStarted());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !area.Watcher().Items().isEmpty(); }, 10000))
      << "the program registered no item";
  QString service = area.Watcher().Items().first();
  // An item that gave its object path only lives on the caller's bus name; Qt gives its own.
  EXPECT_TRUE(area.Connection().interface()->isServiceRegistered(service).value())
      << service.toStdString();
  EXPECT_TRUE(ToolTipTitle(area, service).startsWith("Tekvino"))
      << ToolTipTitle(area, service).toStdString();

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
}

// A portable copy of the program in a folder of its own, so that it reads the config.ini the
// test writes there: one feed that refuses connections, and no cycle at start ("Opoznij").
class PortableCopy {
 public:
  PortableCopy() {
    const QDir folder(folder_.path());
    const QFileInfo program(TEKVINO_PROGRAM);
    ready_ = QFile::copy(program.filePath(), folder.filePath("tekvino")) &&
             QFile::link(program.dir().filePath("Images"), folder.filePath("Images"));
    QFile config(folder.filePath("config.ini"));
    ready_ = ready_ && config.open(QIODevice::WriteOnly) &&
             config.write("[config]\nOpoznij=1\n\n[adres]\n0=http://127.0.0.1:9/rss.xml\n") > 0;
  }
  bool Ready() const { return ready_; }
  QString Executable() const { return QDir(folder_.path()).filePath("tekvino"); }

 private:
  QTemporaryDir folder_;
  bool ready_ = false;
};

QDBusMessage Click(const QString& service, const char* method) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                     QStringLiteral("org.kde.StatusNotifierItem"), method);
  call << 0 << 0;
  return call;
}

// A StatusNotifierItem host has no double click: its left click (Activate) brings the
// program's windows up, as on an XEmbed tray, and its middle click (SecondaryActivate) runs
// "Pokaż ostatnie alerty", which updates the feeds at once.
TEST(StatusNotifierTrayTest, TheMiddleClickShowsTheRecentAlertsAndTheLeftClickDoesNot) {
  const NotificationArea area;
  if (!area.Ready()) GTEST_SKIP() << "dbus-daemon is not installed";
  const PortableCopy copy;
  ASSERT_TRUE(copy.Ready());

  ProgramOnBus running(area, copy.Executable());
  QProcess& program = running.process;
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !area.Watcher().Items().isEmpty(); }, 10000))
      << "the program registered no item";
  const QString service = area.Watcher().Items().first();
  ASSERT_EQ(ToolTipTitle(area, service), "Tekvino") << "no update has run yet";

  EXPECT_EQ(area.Call(Click(service, "Activate")).type(), QDBusMessage::ReplyMessage);
  QTest::qWait(500);
  EXPECT_EQ(ToolTipTitle(area, service), "Tekvino") << "a left click starts no update";

  EXPECT_EQ(area.Call(Click(service, "SecondaryActivate")).type(), QDBusMessage::ReplyMessage);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ToolTipTitle(area, service) != "Tekvino"; }, 10000))
      << "the middle click started no update";

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace tekvino
