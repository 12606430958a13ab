// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the program's start to its icon in the notification area, on a display whose tray
// host (trayer) is already up:
//  - the real executable as a whole process, started with fork and exec in a copy of the build
//    folder's layout with an empty runtime folder and configuration home (no autostart folder,
//    so no question), timed from just before the exec until its icon window is reparented into
//    the tray host and mapped there; once without config.ini, and once with 50 loopback feeds
//    and the first cycle at start (Opoznij=0), whose downloads and items share the start;
//  - the same start without config.ini taken in a child of this benchmark that makes main's
//    steps itself and notes when QApplication stands, when Program::Start returns and when the
//    icon is first painted, so the whole is split into its steps.
// Also prints the real executable's resident memory once it has stood idle after its start.
// Usage: bench_tray_start [STARTS]  (default 20 of each kind, after one warm-up start)
// Needs $DISPLAY with a window manager and an XEmbed tray host, e.g. Xvfb, openbox and
//   trayer --edge top --align right --widthtype request --height 24 --transparent false &

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/PolishTranslation.h"
#include "app/Program.h"
#include "bench/app/FeedFarm.h"
#include "bench/app/ProcessMemory.h"
#include "bench/program/ChildProcess.h"
#include "bench/program/PortableCopy.h"
#include "bench/program/TrayHostWatch.h"
#include "platform/ProgramLayout.h"
#include "platform/SystemInstanceLock.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kWaitForIcon = 10s;
// Lets the tray host drop the icon of the copy that just ended.
constexpr auto kSettle = 300ms;
constexpr auto kIdle = 3s;
constexpr int kFeeds = 50;
constexpr int kItemsPerFeed = 40;
constexpr char kInProcess[] = "--in-process";

// Steady-clock nanoseconds, the same clock (CLOCK_MONOTONIC) in every process.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
      .count();
}

long long Nanoseconds(SteadyClock::time_point time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Notes the first paint of the icon's window, which Qt's XEmbed icon names so.
class FirstIconPaint : public QObject {
 public:
  explicit FirstIconPaint(std::function<void()> painted) : painted_(std::move(painted)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (painted_ && event->type() == QEvent::Paint &&
        watched->objectName() == QLatin1String("QSystemTrayIconSys")) {
      std::exchange(painted_, nullptr)();
    }
    return false;
  }

 private:
  std::function<void()> painted_;
};

// main's steps over the folder, printing the times of entry, QApplication, the Program made,
// Program::Start's return and the icon's first paint; runs until it is ended.
int StartInProcess(int argc, char** argv, const QString& folder) {
  const long long entered = Now();
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallPolishTranslation();
  const long long applicationReady = Now();
  SystemInstanceLock lock;
  lock.TryAcquire();
  Program program(ProgramLayout::Detect(QDir(folder).filePath(QStringLiteral("tekvino"))), lock);
  const long long made = Now();
  long long started = 0;
  FirstIconPaint firstPaint([&] {
    std::printf("%lld %lld %lld %lld %lld\n", entered, applicationReady, made, started, Now());
    std::fflush(stdout);
  });
  application.installEventFilter(&firstPaint);
  program.Start();
  started = Now();
  return QApplication::exec();
}

// The least, the middle and the greatest of some times in milliseconds.
class Spread {
 public:
  void Add(double milliseconds) { values_.push_back(milliseconds); }
  void Print(const char* name, int starts) {
    std::sort(values_.begin(), values_.end());
    if (values_.empty()) {
      std::printf("  %-44s      never (0 of %d)\n", name, starts);
      return;
    }
    const std::size_t middle = values_.size() / 2;
    const double median =
        values_.size() % 2 ? values_[middle] : (values_[middle - 1] + values_[middle]) / 2;
    std::printf("  %-44s %7.1f %7.1f %7.1f ms", name, values_.front(), median, values_.back());
    if (static_cast<int>(values_.size()) != starts) {
      std::printf("  (%zu of %d)", values_.size(), starts);
    }
    std::printf("\n");
  }

 private:
  std::vector<double> values_;
};

// The layout's own runtime folder and configuration home, and no sound card.
ChildProcess::Variables PerUserFolders(const PortableCopy& layout) {
  return {{"XDG_RUNTIME_DIR", layout.RuntimeFolder().toStdString()},
          {"XDG_CONFIG_HOME", layout.ConfigHome().toStdString()},
          {"SDL_AUDIODRIVER", "dummy"}};
}

struct StartTimes {
  std::optional<double> reparented;
  std::optional<double> mapped;
  // The in-process child's own steps.
  std::vector<double> steps;
};

double MillisecondsAfter(long long start, long long time) {
  return static_cast<double>(time - start) / 1e6;
}

// A child that notes its steps prints them once the icon is painted, which comes after the map.
StartTimes StartOnce(TrayHostWatch& watch, const PortableCopy& layout, const QString& program,
                     const QStringList& arguments, bool notesSteps) {
  watch.Forget();
  ChildProcess child(program, arguments, PerUserFolders(layout));
  StartTimes times;
  if (!child.Started()) return times;
  const long long start = Nanoseconds(child.StartedAt());
  if (const auto docking = watch.WaitForIcon(child.Pid(), child.StartedAt() + kWaitForIcon)) {
    times.reparented = MillisecondsAfter(start, Nanoseconds(docking->reparented));
    times.mapped = MillisecondsAfter(start, Nanoseconds(docking->mapped));
  }
  if (notesSteps) child.PrintsBy(child.StartedAt() + kWaitForIcon);
  std::istringstream printed(child.Stop());
  long long step = 0;
  while (printed >> step) times.steps.push_back(MillisecondsAfter(start, step));
  std::this_thread::sleep_for(kSettle);
  return times;
}

// The real executable's memory once it has stood idle for a while after its start.
void PrintIdleMemory(TrayHostWatch& watch, const PortableCopy& layout) {
  watch.Forget();
  ChildProcess child(layout.Executable(), {}, PerUserFolders(layout));
  if (!child.Started() || !watch.WaitForIcon(child.Pid(), child.StartedAt() + kWaitForIcon)) return;
  std::this_thread::sleep_for(kIdle);
  const std::string process = std::to_string(child.Pid());
  const auto mib = [&](const char* key) {
    return static_cast<double>(StatusKiB(key, process).value_or(-1024)) / 1024.0;
  };
  std::printf(
      "Whole process, no config.ini, idle %lld s after its icon was shown: VmRSS %.1f MiB "
      "(anonymous %.1f, files %.1f, shared %.1f)\n\n",
      static_cast<long long>(kIdle.count()), mib("VmRSS"), mib("RssAnon"), mib("RssFile"),
      mib("RssShmem"));
  child.Stop();
  std::this_thread::sleep_for(kSettle);
}

struct Kind {
  const char* title;
  const PortableCopy& layout;
  QString program;
  QStringList arguments;
  std::vector<const char*> steps;  // the names of what the child prints, in its order
};

void Measure(TrayHostWatch& watch, const Kind& kind, int starts) {
  std::vector<Spread> steps(kind.steps.size());
  Spread reparented;
  Spread mapped;
  for (int count = 0; count < starts; ++count) {
    const StartTimes times =
        StartOnce(watch, kind.layout, kind.program, kind.arguments, !steps.empty());
    for (std::size_t step = 0; step < steps.size() && step < times.steps.size(); ++step) {
      steps[step].Add(times.steps[step]);
    }
    if (times.reparented) reparented.Add(*times.reparented);
    if (times.mapped) mapped.Add(*times.mapped);
  }
  std::printf("%s\n  %-44s %7s %7s %7s\n", kind.title, "from exec to", "min", "median", "max");
  for (std::size_t step = 0; step < steps.size(); ++step) {
    steps[step].Print(kind.steps[step], starts);
  }
  reparented.Print("icon reparented into the tray host", starts);
  mapped.Print("icon mapped in the tray host", starts);
}

int Run(int starts) {
  TrayHostWatch watch;
  if (!watch.HostPresent()) {
    std::fprintf(stderr,
                 "No notification area on $DISPLAY: start a tray host first, e.g.\n"
                 "  trayer --edge top --align right --widthtype request --height 24 "
                 "--transparent false &\n");
    return 1;
  }
  const QString build = QStringLiteral(TEKVINO_BUILD_DIR);
  const PortableCopy plain(build);
  const PortableCopy withFeeds(build);
  const FeedFarm farm(kFeeds, kItemsPerFeed, 0ms, QDateTime::currentDateTimeUtc().addSecs(-3600));
  if (!plain.Ready() || !withFeeds.Ready() || farm.Entries().empty()) {
    std::fprintf(stderr, "could not lay out the program in %s or open the feeds' ports\n",
                 qPrintable(build));
    return 1;
  }
  withFeeds.WriteConfig(ConfigWithFeeds(farm.Entries(), true));

  const StartTimes warmUp = StartOnce(watch, plain, plain.Executable(), {}, false);
  std::printf("Start of Tekvino to its icon in the notification area, %d starts of each kind\n",
              starts);
  std::printf("warm-up start (not counted): icon mapped after %.1f ms\n\n",
              warmUp.mapped.value_or(-1));
  Measure(watch, {"Whole process, no config.ini", plain, plain.Executable(), {}, {}}, starts);
  Measure(watch,
          {"Whole process, 50 loopback feeds x 40 items, first cycle at start",
           withFeeds,
           withFeeds.Executable(),
           {},
           {}},
          starts);
  PrintIdleMemory(watch, plain);
  Measure(watch,
          {"In a child of this benchmark, no config.ini",
           plain,
           QCoreApplication::applicationFilePath(),
           {QString::fromLatin1(kInProcess), plain.Folder()},
           {"main entered", "QApplication ready", "Program constructed", "Program::Start returned",
            "icon first painted"}},
          starts);
  return 0;
}

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == tekvino::kInProcess) {
    return tekvino::StartInProcess(argc, argv, QString::fromLocal8Bit(argv[2]));
  }
  QCoreApplication application(argc, argv);
  const int starts = argc > 1 ? std::atoi(argv[1]) : 20;
  return tekvino::Run(starts > 0 ? starts : 20);
}
