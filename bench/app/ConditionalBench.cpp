// SPDX-License-Identifier: GPL-3.0-or-later
// One update cycle of 50 unchanged feeds of 40 items, each from a port of its own, asked
// whether they changed (answered 304) against the same cycle asking for every feed whole (as
// every cycle did before): wall time, body bytes received and the process's processor time,
// side by side, median of several rounds. The processor time includes the loopback server's
// thread, which sends the bodies.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/UpdateCycle.h"
#include "bench/app/CycleEnvironment.h"
#include "bench/app/FeedFarm.h"
#include "bench/app/ProcessCpuTime.h"
#include "engine/AlertLists.h"

namespace tekvino {
namespace {

constexpr int kFeeds = 50;
constexpr int kItemsPerFeed = 40;
constexpr int kRounds = 9;
constexpr int kBarWidth = 1920;

struct Sample {
  qint64 wallNs = 0;
  qint64 cpuNs = 0;
  qint64 bodyBytes = 0;
};

double MedianMs(std::vector<Sample> samples, qint64 Sample::*field) {
  std::ranges::sort(samples, {}, field);
  return static_cast<double>(samples[samples.size() / 2].*field) / 1e6;
}

int Run() {
  const FeedFarm farm(kFeeds, kItemsPerFeed, std::chrono::milliseconds(0), FeedFarm::DefaultHour(),
                      FeedFarm::Validators::kEtag);
  if (farm.Entries().empty()) {
    std::fprintf(stderr, "could not open %d ports on 127.0.0.1\n", kFeeds + 1);
    return 1;
  }
  CycleEnvironment environment;
  environment.config.entries = farm.Entries();
  environment.config.hasFeeds = true;
  AlertLists lists;
  UpdateCycle cycle(
      {environment.downloader, environment.connection, environment.fullScreen, environment.clock},
      {environment.settings, environment.config, environment.keywords, lists, environment.locale},
      [] { return kBarWidth; });
  FeedDownloader& downloader = environment.downloader;
  QEventLoop cycleEnd;
  QObject::connect(&cycle, &UpdateCycle::finished, &cycleEnd, &QEventLoop::quit);
  qint64 bodyBytes = 0;
  QObject::connect(&downloader, &FeedDownloader::finished,
                   [&bodyBytes](FeedDownloader::FetchId, const FetchResult& result) {
                     bodyBytes += result.body.size();
                   });
  const auto measure = [&](bool whole) {
    bodyBytes = 0;
    QElapsedTimer wall;
    const std::chrono::nanoseconds cpuBefore = ProcessCpuTime();
    wall.start();
    if (whole) {
      cycle.StartWholeUpdate();
    } else {
      cycle.StartUpdate();
    }
    cycleEnd.exec();
    return Sample{wall.nsecsElapsed(), (ProcessCpuTime() - cpuBefore).count(), bodyBytes};
  };

  // The first cycle sets up Qt's network stack and learns every feed's ETag.
  measure(true);
  std::vector<Sample> unchanged;
  std::vector<Sample> whole;
  for (int round = 0; round < kRounds; ++round) {
    unchanged.push_back(measure(false));
    whole.push_back(measure(true));
  }
  const double unchangedKiB = static_cast<double>(unchanged.front().bodyBytes) / 1024.0;
  const double wholeKiB = static_cast<double>(whole.front().bodyBytes) / 1024.0;
  std::printf("One cycle of %d unchanged feeds of %d items, median of %d rounds\n", kFeeds,
              kItemsPerFeed, kRounds);
  std::printf("                      asked if changed (304)   answered in full   full / 304\n");
  std::printf("wall time             %14.2f ms   %13.2f ms   %9.1f x\n",
              MedianMs(unchanged, &Sample::wallNs), MedianMs(whole, &Sample::wallNs),
              MedianMs(whole, &Sample::wallNs) / MedianMs(unchanged, &Sample::wallNs));
  std::printf("processor time        %14.2f ms   %13.2f ms   %9.1f x\n",
              MedianMs(unchanged, &Sample::cpuNs), MedianMs(whole, &Sample::cpuNs),
              MedianMs(whole, &Sample::cpuNs) / MedianMs(unchanged, &Sample::cpuNs));
  std::printf("body bytes received   %14.1f KiB  %13.1f KiB\n", unchangedKiB, wholeKiB);
  return unchanged.front().bodyBytes == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  return tekvino::Run();
}
