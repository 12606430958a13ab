// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the program, run in this process: idle after Program::Start, and over 100
// update cycles of 50 loopback feeds of 40 items each. The feeds answer at once from a server
// in a child process, so that the server's memory is not counted here. The cycles are started
// one after another through the program's update cycle itself (the program's own timer waits
// minutes between them); between two cycles, by the mode:
//   read         the waiting alerts are cleared as the menu's "mark all read" does; the items
//                stay seen, so later cycles download and cut every feed but admit nothing;
//   recent       the waiting alerts are cleared, then the menu's "recent alerts" forgets the
//                seen items and starts the cycle, which admits all 2,000 items again: the
//                heaviest case whose alerts do not pile up;
//   recent-keep  "recent alerts" alone: 2,000 more alerts wait after every cycle.
//   restart      one cycle, then the program ends and writes its state (2,000 seen links and
//                2,000 waiting alerts); a new process then starts the program without that state,
//                as every start did before the state was kept, and another one with it. Each
//                prints the time Program::Start took and the memory 2 s after it; then the
//                state file's size.
// Prints VmRSS (split into anonymous, file and shared pages) and the heap in use after cycles
// 1, 20, 50, 100 and the last, the wall time of that cycle, and the growth per cycle from
// cycle 20 to the last.
// Usage: bench_program_memory [read|recent|recent-keep|restart] [CYCLES]  (default: recent 100)
// Needs a display with a window manager and a tray host (Xvfb, openbox, trayer will do).

#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "app/Program.h"
#include "app/UpdateCycle.h"
#include "bench/app/FarmProcess.h"
#include "bench/app/ProcessMemory.h"
#include "bench/program/PortableCopy.h"
#include "platform/ProgramLayout.h"
#include "tests/support/FakeInstanceLock.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

constexpr int kFeeds = 50;
constexpr int kItemsPerFeed = 40;
constexpr int kSteadyFrom = 20;
constexpr int kCheckpoints[] = {1, 20, 50, 100};
constexpr auto kLongestCycle = 60s;
constexpr char kStartOnly[] = "--start-only";

enum class Mode { kRead, kRecent, kRecentKeep, kRestart };

std::optional<Mode> ModeNamed(const std::string& name) {
  if (name == "read") return Mode::kRead;
  if (name == "recent") return Mode::kRecent;
  if (name == "recent-keep") return Mode::kRecentKeep;
  if (name == "restart") return Mode::kRestart;
  return std::nullopt;
}

void RunEventLoop(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Sample {
  long residentKiB = 0;
  long anonymousKiB = 0;  // the process's own pages: heap, stacks, Qt's caches
  long fileKiB = 0;       // pages of the libraries and fonts, shared with other processes
  long sharedKiB = 0;     // shared memory, such as images handed to the X server
  long heapKiB = 0;
};

Sample Measure() {
  return {StatusKiB("VmRSS").value_or(-1), StatusKiB("RssAnon").value_or(-1),
          StatusKiB("RssFile").value_or(-1), StatusKiB("RssShmem").value_or(-1), HeapInUseKiB()};
}

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }

void PrintSample(const std::string& when, const Sample& sample, const std::string& more = "") {
  std::printf("  %-30s %6.1f %6.1f %6.1f %6.1f %6.1f%s\n", when.c_str(), MiB(sample.residentKiB),
              MiB(sample.anonymousKiB), MiB(sample.fileKiB), MiB(sample.sharedKiB),
              MiB(sample.heapKiB), more.c_str());
}

// Starts one cycle the mode's way and waits for its end; false when it did not end in time.
bool Cycle(Program& program, Mode mode, bool first) {
  QEventLoop loop;
  QObject::connect(&program.Inside().cycle, &UpdateCycle::finished, &loop, &QEventLoop::quit);
  // A timer of this call's own: a pending single-shot timer would outlive the call and be
  // counted as the program's growth.
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
  limit.start(kLongestCycle);
  if (!first && mode != Mode::kRecentKeep) program.Inside().commands.MarkAllRead();
  if (mode == Mode::kRead || mode == Mode::kRestart) {
    program.Inside().cycle.StartUpdate();
  } else {
    program.Inside().commands.ShowRecentAlerts();
  }
  return loop.exec() == 0;
}

// Least squares: KiB per cycle.
double Slope(const std::vector<Sample>& samples, int from, long Sample::*field) {
  double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
  const int count = static_cast<int>(samples.size()) - from + 1;
  for (int cycle = from; cycle <= static_cast<int>(samples.size()); ++cycle) {
    const double x = cycle;
    const double y = static_cast<double>(samples[cycle - 1].*field);
    sumX += x;
    sumY += y;
    sumXY += x * y;
    sumXX += x * x;
  }
  return (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
}

// The program started afresh in this process over the portable copy in folder, without a cycle.
int StartOnly(int argc, char** argv, const QString& folder, const std::string& label) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  FakeInstanceLock lock;
  Program program(ProgramLayout::Detect(QDir(folder).filePath(QStringLiteral("tekvino"))), lock);
  QElapsedTimer start;
  start.start();
  program.Start();
  const double milliseconds = static_cast<double>(start.nsecsElapsed()) / 1e6;
  RunEventLoop(2s);
  char took[64];
  std::snprintf(took, sizeof took, "  (Program::Start: %.1f ms)", milliseconds);
  PrintSample("idle 2 s after start " + label, Measure(), took);
  return 0;
}

bool StartInNewProcess(const PortableCopy& layout, const char* label) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kStartOnly), layout.Folder(), QString::fromLatin1(label)});
  return child.waitForFinished(30000) && child.exitCode() == 0;
}

// The state the one cycle left, and starts without it and with it.
int Restart(const PortableCopy& layout) {
  const QString state = QDir(layout.Folder()).filePath(QStringLiteral("state"));
  const QString aside = state + QStringLiteral(".kept");
  std::printf("  state file after one cycle: %lld bytes\n",
              static_cast<long long>(QFileInfo(state).size()));
  std::fflush(stdout);
  if (!QFile::rename(state, aside) || !StartInNewProcess(layout, "without state") ||
      !QFile::rename(aside, state) || !StartInNewProcess(layout, "with that state")) {
    std::fprintf(stderr, "could not start the program again\n");
    return 1;
  }
  return 0;
}

int Run(int argc, char** argv, Mode mode, const char* modeName, int cycles) {
  // The program's per-user folders are set before Qt reads them.
  const PortableCopy layout{QStringLiteral(TEKVINO_BUILD_DIR)};
  qputenv("XDG_RUNTIME_DIR", layout.RuntimeFolder().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", layout.ConfigHome().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The feeds, published within the last hour.
  FarmProcess farm({kFeeds, kItemsPerFeed, 0ms, QDateTime::currentDateTimeUtc().addSecs(-3600)});
  const std::vector<FeedEntry>& entries = farm.Entries();
  if (entries.size() != kFeeds || !layout.Ready()) {
    std::fprintf(stderr, "could not start the feed server or lay out the program\n");
    return 1;
  }
  layout.WriteConfig(ConfigWithFeeds(entries, false));

  std::printf("Memory of Tekvino in one process: %d loopback feeds x %d items, mode %s\n", kFeeds,
              kItemsPerFeed, modeName);
  std::printf("  %-30s %6s %6s %6s %6s %6s  (MiB)\n", "", "VmRSS", "anon", "file", "shmem", "heap");
  PrintSample("QApplication alone", Measure());
  FakeInstanceLock lock;
  auto running = std::make_unique<Program>(ProgramLayout::Detect(layout.Executable()), lock);
  Program& program = *running;
  program.Start();
  RunEventLoop(2s);
  PrintSample("idle 2 s after Program::Start", Measure());

  std::vector<Sample> samples;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    QElapsedTimer wall;
    wall.start();
    if (!Cycle(program, mode, cycle == 1)) {
      std::fprintf(stderr, "cycle %d did not end within %lld s\n", cycle,
                   static_cast<long long>(kLongestCycle.count()));
      return 1;
    }
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    // What the program does once the cycle has ended, returning freed memory among it.
    RunEventLoop(100ms);
    samples.push_back(Measure());
    if (cycle == cycles || std::ranges::find(kCheckpoints, cycle) != std::end(kCheckpoints)) {
      char took[48];
      std::snprintf(took, sizeof took, "  (that cycle: %.2f s)", seconds);
      PrintSample("after cycle " + std::to_string(cycle), samples.back(), took);
    }
  }
  if (mode == Mode::kRestart) {
    running.reset();
    farm.Stop();
    return Restart(layout);
  }
  RunEventLoop(5s);
  PrintSample("idle 5 s after the last cycle", Measure());
  malloc_trim(0);
  PrintSample("then after malloc_trim(0)", Measure());

  if (cycles > kSteadyFrom) {
    const auto growth = [&](long Sample::*field) {
      return static_cast<double>(samples.back().*field - samples[kSteadyFrom - 1].*field) /
             (cycles - kSteadyFrom);
    };
    std::printf(
        "  growth per cycle from cycle %d to %d: VmRSS %+.1f KiB (least squares %+.1f), "
        "heap %+.1f KiB (%+.1f)\n",
        kSteadyFrom, cycles, growth(&Sample::residentKiB),
        Slope(samples, kSteadyFrom, &Sample::residentKiB), growth(&Sample::heapKiB),
        Slope(samples, kSteadyFrom, &Sample::heapKiB));
  }
  return 0;
}

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  if (const auto status = tekvino::FarmProcess::ServeIfAsked(argc, argv)) return *status;
  if (argc == 4 && std::string(argv[1]) == tekvino::kStartOnly) {
    return tekvino::StartOnly(argc, argv, QString::fromLocal8Bit(argv[2]), argv[3]);
  }
  const std::string modeName = argc > 1 ? argv[1] : "recent";
  const std::optional<tekvino::Mode> mode = tekvino::ModeNamed(modeName);
  const int cycles = mode == tekvino::Mode::kRestart ? 1 : argc > 2 ? std::atoi(argv[2]) : 100;
  if (!mode || cycles < 1) {
    std::fprintf(stderr,
                 "usage: bench_program_memory [read|recent|recent-keep|restart] [CYCLES]\n");
    return 1;
  }
  return tekvino::Run(argc, argv, *mode, modeName.c_str(), cycles);
}
