#include <QDBusArgument>
#include <QDBusConnectionInterface>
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

TEST(StatusNotifierTrayTest, TheProgramRegistersItsIconWithADBusNotificationArea) {
  const NotificationArea area;
  if (!area.Ready()) GTEST_SKIP() << "dbus-daemon is not installed";

  QTemporaryDir runtime;
  QTemporaryDir configHome;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DBUS_SESSION_BUS_ADDRESS", area.BusAddress());
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("XDG_CONFIG_HOME", configHome.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(TEKVINO_PROGRAM, {});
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

}  // namespace
}  // namespace tekvino
