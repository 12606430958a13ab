// SPDX-License-Identifier: GPL-3.0-or-later
// One update cycle of 50 feeds of 40 items, each feed answering after 300 ms from a port of its
// own: the driver's wall time against the old one-feed-after-another cycle, the longest stall
// of the event loop while the driver runs, and the peak memory of that cycle. The feeds are
// served by a child process, so that the server's memory is not counted here.
// Usage: bench_app_cycle [FEEDS [BODY_MIB]]  (default: 50 feeds as long as their items make
// them; BODY_MIB pads every feed to that many MiB, as 51 8 does to the largest body taken)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/LocaleInfo.h"
#include "app/UpdateCycle.h"
#include "bench/app/CycleEnvironment.h"
#include "bench/app/FarmProcess.h"
#include "bench/app/FeedFarm.h"
#include "bench/app/LoopStallProbe.h"
#include "bench/app/ProcessMemory.h"
#include "bench/app/SequentialCycle.h"
#include "engine/AlertLists.h"
#include "engine/AlertQueue.h"
#include "engine/Classifier.h"
#include "engine/SeenItems.h"
#include "tests/support/FakeConnectionProbe.h"
#include "tests/support/FakeFullScreenProbe.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultFeeds = 50;
constexpr int kItemsPerFeed = 40;
constexpr auto kAnswerAfter = 300ms;
constexpr auto kProbeInterval = 10ms;
constexpr int kBarWidth = 1920;

double Seconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; }

double MiB(std::optional<long> kib) { return kib ? static_cast<double>(*kib) / 1024.0 : -1.0; }

struct Measured {
  qint64 wallNs = 0;
  std::size_t queued = 0;
};

using Environment = CycleEnvironment;

std::size_t RunOneAfterAnother(Environment& environment, const std::vector<FeedEntry>& entries,
                               qint64* wallNs) {
  SeenItems seen;
  AlertQueue queue;
  Classifier classifier(environment.keywords);
  AdmissionContext context{classifier,
                           seen,
                           queue,
                           environment.settings,
                           environment.clock,
                           environment.locale.names,
                           kBarWidth,
                           environment.locale.timeSeparator};
  SequentialCycle cycle(environment.downloader);
  QElapsedTimer wall;
  wall.start();
  const std::size_t queued = cycle.Run(entries, context);
  if (wallNs) *wallNs = wall.nsecsElapsed();
  return queued;
}

int Run(int feeds, int bodyMiB) {
  const FarmProcess farm(
      {feeds, kItemsPerFeed, kAnswerAfter, FeedFarm::DefaultHour(), bodyMiB * 1024 * 1024});
  if (farm.Entries().empty()) {
    std::fprintf(stderr, "could not serve %d feeds on 127.0.0.1\n", feeds);
    return 1;
  }
  Environment environment;
  environment.config.entries = farm.Entries();
  environment.config.hasFeeds = true;
  // The first request of a run sets up Qt's network stack; neither side should pay for it.
  RunOneAfterAnother(environment, {farm.WarmUpEntry()}, nullptr);

  AlertLists lists;
  UpdateCycle cycle(
      {environment.downloader, environment.connection, environment.fullScreen, environment.clock},
      {environment.settings, environment.config, environment.keywords, lists, environment.locale},
      [] { return kBarWidth; });
  QEventLoop cycleEnd;
  QObject::connect(&cycle, &UpdateCycle::finished, &cycleEnd, &QEventLoop::quit);
  LoopStallProbe probe(kProbeInterval);

  const std::optional<long> peakBefore = PeakResidentKiB();
  const std::optional<long> residentBefore = CurrentResidentKiB();
  const bool peakReset = ResetPeakResident();
  Measured ours;
  QElapsedTimer wall;
  probe.Start();
  wall.start();
  cycle.StartUpdate();
  cycleEnd.exec();
  ours.wallNs = wall.nsecsElapsed();
  probe.Stop();
  ours.queued = lists.waiting.Size();
  const std::optional<long> peakAfter = PeakResidentKiB();
  const std::optional<long> residentAfter = CurrentResidentKiB();

  Measured sequential;
  sequential.queued = RunOneAfterAnother(environment, farm.Entries(), &sequential.wallNs);

  const double floorSeconds = std::chrono::duration<double>(kAnswerAfter).count();
  std::printf("Update cycle: %d feeds x %d items, each answering after %lld ms from its own port\n",
              feeds, kItemsPerFeed, static_cast<long long>(kAnswerAfter.count()));
  if (bodyMiB > 0) std::printf("Every feed's body padded to %d MiB\n", bodyMiB);
  std::printf("(a) wall time, all feeds at once (UpdateCycle):      %8.3f s  (%zu alerts)\n",
              Seconds(ours.wallNs), ours.queued);
  std::printf("(a) wall time, one feed after another (old cycle):   %8.3f s  (%zu alerts)\n",
              Seconds(sequential.wallNs), sequential.queued);
  std::printf("(a) one after another / all at once:                 %8.1f x\n",
              Seconds(sequential.wallNs) / Seconds(ours.wallNs));
  std::printf("(a) all at once / the %lld ms floor:                   %8.2f x\n",
              static_cast<long long>(kAnswerAfter.count()), Seconds(ours.wallNs) / floorSeconds);
  std::printf(
      "(b) longest event-loop stall during UpdateCycle:     %8.1f ms (%lld ms probe, %d ticks)\n",
      static_cast<double>(probe.LongestStall().count()) / 1000.0,
      static_cast<long long>(kProbeInterval.count()), probe.Ticks());
  std::printf("(c) VmHWM before / after the UpdateCycle run:        %8.1f / %.1f MiB%s\n",
              MiB(peakBefore), MiB(peakAfter),
              peakReset ? " (peak restarted from VmRSS just before the cycle)"
                        : " (peak could not be restarted: after includes set-up)");
  std::printf("(c) VmRSS before / after the UpdateCycle run:        %8.1f / %.1f MiB\n",
              MiB(residentBefore), MiB(residentAfter));
  return 0;
}

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  if (const auto status = tekvino::FarmProcess::ServeIfAsked(argc, argv)) return *status;
  const int feeds = argc > 1 ? std::atoi(argv[1]) : tekvino::kDefaultFeeds;
  const int bodyMiB = argc > 2 ? std::atoi(argv[2]) : 0;
  if (argc > 3 || feeds < 1 || bodyMiB < 0) {
    std::fprintf(stderr, "usage: bench_app_cycle [FEEDS [BODY_MIB]]\n");
    return 1;
  }
  QCoreApplication application(argc, argv);
  return tekvino::Run(feeds, bodyMiB);
}
