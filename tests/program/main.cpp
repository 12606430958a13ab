#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/PolishTranslation.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // A runtime folder and a configuration home of the run's own: the lock, the channel and the
  // autostart folder of whoever runs the tests stay untouched, and copies started by the tests
  // inherit them.
  const QTemporaryDir runtime;
  const QTemporaryDir configHome;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  tekvino::InstallPolishTranslation();
  return RUN_ALL_TESTS();
}
