// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDBusArgument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/install/DBusMenu.h"
#include "tests/install/Installation.h"
#include "tests/tray/NotificationArea.h"

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;

// Starts the installed executable with a temporary home and a test notification area, then judges
// it from outside: by its icon, its memory map, its menu and the files it writes. The steps build
// on each other: the registered icon gives the service name, the service gives the menu, and
// clicks in the menu produce first the autostart entry and then the settings file. ReadFile gives
// an empty array for a file it cannot open, so a missing file fails the content checks below.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The installed program, with a home of its own, talked to as a desktop's panel talks to it:
// its icon in a D-Bus notification area, its menu through the menu's D-Bus interface.
TEST(InstalledProgramTest, FindsItsArtworkAndKeepsItsSettingsInTheConfigHome) {
  const Installation& installed = Installation::Get();
  ASSERT_TRUE(installed.Succeeded()) << installed.Log().toStdString();
  // Checked after the installation, so a failed install fails the test even on a machine without a
  // display.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set";
  const NotificationArea area;
  if (!area.Ready()) GTEST_SKIP() << "dbus-daemon is not installed";

  QTemporaryDir home;
  const QString configHome = home.filePath(u"config"_s);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // These entries replace the inherited ones, which keeps the program away from the real user's
  // settings and session bus. QTemporaryDir creates the home only, so the config directory does
  // not exist yet.
  environment.insert(u"HOME"_s, home.path());
  environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
  environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
  environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, area.BusAddress());
  const QString executable = installed.Bin(u"tekvino"_s);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(executable, {});
  ASSERT_TRUE(program.waitForStarted());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !area.Watcher().Items().isEmpty(); }, 10000))
      << "the program registered no icon";
  const QString service = area.Watcher().Items().first();
  const QVariant pictures = area.ItemProperty(service, u"IconPixmap"_s);
  ASSERT_TRUE(pictures.canConvert<QDBusArgument>());
  EXPECT_GE(NotificationArea::LargestPicture(pictures.value<QDBusArgument>()), 16 * 16)
      << "the tray pictures come from " << installed.Data(u"tekvino/Images"_s).toStdString();

  // Idle, without feeds, the program has loaded neither the audio libraries nor TLS: the first
  // cue that sounds and the first https request bring them.
  const QByteArray maps = ReadFile(u"/proc/%1/maps"_s.arg(program.processId()));
  // An empty map would let both checks below pass, so a library the program must have loaded is
  // looked for first.
  EXPECT_TRUE(maps.contains("libQt6Gui")) << "the program's memory map was not read";
  EXPECT_FALSE(maps.contains("libSDL2")) << "audio loaded at the start";
  EXPECT_FALSE(maps.contains("libssl.so")) << "TLS loaded at the start";

  const DBusMenu menu(area, service);
  ASSERT_FALSE(menu.Path().isEmpty()) << "the icon offers no menu";
  ASSERT_TRUE(menu.Click(QString::fromUtf8("Uruchamiaj przy starcie systemu")));
  const QString entry = configHome + u"/autostart/tekvino.desktop"_s;
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(entry); }, 5000));
  // The newlines on both sides make this match a whole line: a path with quotes or arguments added
  // would fail.
  EXPECT_TRUE(ReadFile(entry).contains("\nExec=" + executable.toUtf8() + "\n"))
      << ReadFile(entry).toStdString();

  const QString config = configHome + u"/tekvino/config.ini"_s;
  // Has to stand before the second click, and shows as well that the autostart click left the
  // settings unsaved.
  EXPECT_FALSE(QFileInfo::exists(config)) << "written by the first save, not at the start";
  ASSERT_TRUE(menu.Click(QString::fromUtf8("Odtwarzaj dźwięk przy alercie")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(config); }, 5000));
  EXPECT_TRUE(ReadFile(config).contains("[config]\n")) << ReadFile(config).toStdString();
  EXPECT_FALSE(QFileInfo::exists(installed.Bin(u"config.ini"_s)));

  // On Unix this sends SIGTERM, which the program is expected to turn into an orderly exit with
  // code 0.
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace tekvino
