// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/PolishTranslation.h"

namespace tekvino {
namespace {

// A runtime folder and a configuration home of the run's own: the lock, the channel and the
// autostart folder of whoever runs the tests stay untouched, and copies started by the tests
// inherit them. Qt's texts speak Polish, as in the program.
class ProgramEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
    if (QCoreApplication::instance() == nullptr) return;  // no display: every test is skipped
    QApplication::setQuitOnLastWindowClosed(false);
    InstallPolishTranslation();
  }

 private:
  QTemporaryDir runtime_;
  QTemporaryDir configHome_;
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace
}  // namespace tekvino
