#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/tray/StatusNotifierWatcher.h"

namespace tekvino {
namespace {

// A session bus of the test's own, so that no desktop's notification area answers.
class PrivateBus {
 public:
  PrivateBus() {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_.readLine().trimmed());
  }
  ~PrivateBus() {
    QDBusConnection::disconnectFromBus(QStringLiteral("tray-test"));
    daemon_.terminate();
    daemon_.waitForFinished(3000);
  }
  const QString& Address() const { return address_; }
  QDBusConnection Connect() const {
    return QDBusConnection::connectToBus(address_, QStringLiteral("tray-test"));
  }

 private:
  QProcess daemon_;
  QString address_;
};

// The tool tip's title: a tool tip is (icon name, pictures, title, text).
QString ToolTipTitle(const QDBusConnection& bus, const QString& service) {
  QDBusMessage get = QDBusMessage::createMethodCall(service, "/StatusNotifierItem",
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
  // Asked without blocking: the program may be asking the watcher, in this process, meanwhile.
  const QDBusPendingCall pending = bus.asyncCall(get, 5000);
  if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000))
    return QStringLiteral("no answer");
  const QDBusMessage reply = pending.reply();
  if (reply.type() != QDBusMessage::ReplyMessage) return reply.errorMessage();
  const QDBusArgument toolTip =
      reply.arguments().at(0).value<QDBusVariant>().variant().value<QDBusArgument>();
  QString iconName;
  QString title;
  QString text;
  toolTip.beginStructure();
  toolTip >> iconName;
  toolTip.beginArray();
  while (!toolTip.atEnd()) {
    int width = 0;
    int height = 0;
    QByteArray pixels;
    toolTip.beginStructure();
    toolTip >> width >> height >> pixels;
    toolTip.endStructure();
  }
  toolTip.endArray();
  toolTip >> title >> text;
  toolTip.endStructure();
  return title + text;
}

TEST(StatusNotifierTrayTest, TheProgramRegistersItsIconWithADBusNotificationArea) {
  PrivateBus bus;
  if (bus.Address().isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
  QDBusConnection connection = bus.Connect();
  ASSERT_TRUE(connection.isConnected());
  StatusNotifierWatcher watcher;
  ASSERT_TRUE(connection.registerObject(
      "/StatusNotifierWatcher", &watcher,
      QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties));
  ASSERT_TRUE(connection.registerService("org.kde.StatusNotifierWatcher"));

  QTemporaryDir runtime;
  QTemporaryDir configHome;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("XDG_CONFIG_HOME", configHome.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(TEKVINO_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.Items().isEmpty(); }, 10000))
      << "the program registered no item";
  QString service = watcher.Items().first();
  // An item that gave its object path only lives on the caller's bus name; Qt gives its own.
  EXPECT_TRUE(connection.interface()->isServiceRegistered(service).value())
      << service.toStdString();
  EXPECT_TRUE(ToolTipTitle(connection, service).startsWith("Tekvino"))
      << ToolTipTitle(connection, service).toStdString();

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace tekvino
