// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

// The main of every Qt test suite. The suite's build names what it asks of the display in
// TEKVINO_TEST_DISPLAY: kNone (no windows), kOptional (windows off screen when no display is
// set) or kRequired (real windows; without a display every test is skipped).

namespace {

enum class DisplayUse { kNone, kOptional, kRequired };
constexpr DisplayUse kDisplayUse = DisplayUse::TEKVINO_TEST_DISPLAY;

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

// Skips every selected test instead of letting QApplication abort. Each test is also named on
// a "[  SKIPPED ]" line, the words ctest looks for, since gtest reports none of them when the
// global set-up skips.
class MissingDisplay : public testing::Environment {
 public:
  void SetUp() override {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
      const testing::TestSuite& tests = *unit.GetTestSuite(suite);
      for (int test = 0; test < tests.total_test_count(); ++test) {
        const testing::TestInfo& info = *tests.GetTestInfo(test);
        if (info.should_run()) std::printf("[  SKIPPED ] %s.%s\n", tests.name(), info.name());
      }
    }
    GTEST_SKIP() << "DISPLAY is not set: these tests open real windows and need an X display "
                    "(Xvfb with a window manager will do, as scripts/test sets up)";
  }
};

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  switch (kDisplayUse) {
    case DisplayUse::kNone:
      return std::make_unique<QCoreApplication>(argc, argv);
    case DisplayUse::kOptional:
      if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
      }
      return std::make_unique<QGuiApplication>(argc, argv);
    case DisplayUse::kRequired:
      // Cues are played, but never on the sound card of whoever runs the tests.
      if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
      return std::make_unique<QApplication>(argc, argv);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no application and no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (kDisplayUse == DisplayUse::kRequired && !HasDisplay()) {
    testing::AddGlobalTestEnvironment(new MissingDisplay);
    return RUN_ALL_TESTS();
  }
  // With no session bus named, libdbus would start one by forking this threaded process, and
  // the child can hang before it runs anything (it does under AddressSanitizer). The tests,
  // and the programs they start, go without a bus instead.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
  }
  // The suites reach their loopback servers directly, whatever proxy the machine running them
  // names; the tests of proxies set their own.
  for (const char* proxy : {"http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTP_PROXY",
                            "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY"}) {
    qunsetenv(proxy);
  }
  const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
  return RUN_ALL_TESTS();
}
