// SPDX-License-Identifier: GPL-3.0-or-later
// What the kept state costs: loading a state file of 100,000 seen links from disk (the start
// of a program that has met that many links in the last 11 days), writing one, and the size
// of the file after 11 days of 50 feeds that each publish 100 items a day. The whole load,
// reading the file included, is to stay under 50 ms.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/AtomicWrite.h"
#include "engine/StateFile.h"
#include "engine/WholeFileRead.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

const DateTime kNow = *EncodeDateTime({2026, 12, 17, 10, 0, 0});

// A link as news sites make them: a section, a number and the title's words.
std::string NewsLink(int feed, int item) {
  return "https://www.wiadomosci" + std::to_string(feed) + ".example.pl/kraj/" +
         std::to_string(1000000 + item) +
         ",premier-zapowiada-zmiany-w-podatkach-od-przyszlego-roku";
}

// count links, met evenly over the last 11 days, and a few alerts waiting.
AlertLists ListsWith(int count, int feeds) {
  AlertLists lists;
  lists.seen.Reserve(static_cast<std::size_t>(count), static_cast<std::size_t>(count) * 96);
  const auto span = std::chrono::duration_cast<std::chrono::seconds>(SeenItems::kKeptUnmet);
  for (int index = 0; index < count; ++index) {
    lists.seen.Add(NewsLink(index % feeds, index), kNow - span * index / count);
  }
  for (int index = 0; index < 10; ++index) {
    lists.waiting.Insert(Alert{kNow, FormatAlertDate(kNow), "wiadomosci: ",
                               Win1250("Pożar kamienicy w Łodzi, ewakuowano 30 mieszkańców"),
                               "   (5 min. temu)", 3, NewsLink(0, index)},
                         QueueOrder::kImportanceFirst);
  }
  return lists;
}

std::filesystem::path StateFileOf(int count) {
  return std::filesystem::temp_directory_path() /
         ("tekvino-bench-state-" + std::to_string(::getpid()) + "-" + std::to_string(count));
}

void BM_LoadStateFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path file = StateFileOf(count);
  const std::string text = WriteStateFile(ListsWith(count, 50), nullptr, {});
  if (WriteFileAtomically(file, text)) {
    state.SkipWithError("could not write the state file");
    return;
  }
  for (auto _ : state) {
    std::string bytes;
    ReadWholeFile(file, bytes);
    StateFileReading reading = ReadStateFile(bytes, kNow);
    // Freeing the lists is the end of a run's cost, not the start's.
    state.PauseTiming();
    if (reading.state.lists.seen.Size() != static_cast<std::size_t>(count)) {
      state.SkipWithError("links were lost");
    }
    reading = {};
    bytes = {};
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  state.counters["file_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadStateFile)->Arg(2'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_WriteStateFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const AlertLists lists = ListsWith(count, 50);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteStateFile(lists, nullptr, {}));
  }
}
BENCHMARK(BM_WriteStateFile)->Arg(2'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// 50 feeds, each publishing 100 items a day, every item met until it leaves its feed and then
// kept 11 days: the file a program that never stops carries.
void BM_ElevenDaysOfLinks(benchmark::State& state) {
  constexpr int kFeeds = 50;
  constexpr int kItemsPerFeedAndDay = 100;
  constexpr int kLinks = kFeeds * kItemsPerFeedAndDay * 11;
  const AlertLists lists = ListsWith(kLinks, kFeeds);
  std::size_t size = 0;
  for (auto _ : state) size = WriteStateFile(lists, nullptr, {}).size();
  state.counters["links"] = kLinks;
  state.counters["file_MiB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ElevenDaysOfLinks)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tekvino

BENCHMARK_MAIN();
