// SPDX-License-Identifier: GPL-3.0-or-later
// How fast an update cycle admits items, and what compiling each pattern once per cycle saves
// over compiling it at every match: 50 feeds of 40 items against 0, 50 and 1,005 patterns.
// Then what a runaway pattern, "(a+)+$" among the 50, costs a cycle whose titles include long
// runs of "a" that nothing can end, and what one such title costs it alone. Last, 804 runaway
// patterns against 40 such titles, each pattern giving up on every one of them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/NewsCorpus.h"
#include "engine/Admission.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

constexpr int kFeeds = 50;
constexpr int kItemsPerFeed = 40;
constexpr int kItems = kFeeds * kItemsPerFeed;

// ---- one cycle ----------------------------------------------------------------------------

struct Feed {
  FeedEntry entry;
  std::vector<FeedItem> items;
};

const DateTime kNow = *EncodeDateTime({2012, 3, 5, 12, 0, 0});

std::vector<Feed> Feeds() {
  std::vector<Feed> feeds;
  for (int f = 0; f < kFeeds; ++f) {
    Feed feed{FeedEntry("http://www.wiadomosci" + std::to_string(f) + ".pl/rss.xml"), {}};
    for (int i = 0; i < kItemsPerFeed; ++i) {
      const int item = f * kItemsPerFeed + i;
      const int minutesAgo = (item * 7) % 660;
      char date[32];
      std::snprintf(date, sizeof date, "05 Mar 2012 %02d:%02d", 11 - minutesAgo / 60,
                    59 - minutesAgo % 60);
      feed.items.push_back({Title(item),
                            "http://www.wiadomosci" + std::to_string(f) + ".pl/kraj/artykul," +
                                std::to_string(item) + ".html",
                            date, std::nullopt, date});
    }
    feeds.push_back(std::move(feed));
  }
  return feeds;
}

enum class Compiling { kOncePerCycle, kAtEveryMatch };

// Every pattern but the runaway one finishes on every title; the runaway one gives up on each
// hostile title.
void AdmitAll(benchmark::State& state, const std::vector<Feed>& feeds, const KeywordLists& config,
              Compiling compiling, const std::vector<PatternGiveUp>& expectedGiveUps = {}) {
  const Settings settings;
  const FixedClock clock(kNow);
  for (auto _ : state) {
    SeenItems seen;
    AlertQueue queue;
    LocaleNames names = PolishLocaleNames();
    int queued = 0;
    auto admit = [&](Classifier& classifier, const Feed& feed, const FeedItem& item) {
      AdmissionContext context{classifier, seen, queue, settings, clock, names, 1920, ':'};
      queued += AdmitItem(item, feed.entry, context).outcome == Admission::Outcome::kQueued;
    };
    if (compiling == Compiling::kOncePerCycle) {
      Classifier classifier(config);
      for (const Feed& feed : feeds) {
        for (const FeedItem& item : feed.items) admit(classifier, feed, item);
      }
      if (classifier.GiveUps() != expectedGiveUps) state.SkipWithError("unexpected give-ups");
    } else {
      // A fresh classifier compiles every pattern it tries: what compiling at every match does.
      for (const Feed& feed : feeds) {
        for (const FeedItem& item : feed.items) {
          Classifier classifier(config);
          admit(classifier, feed, item);
        }
      }
    }
    if (queued != kItems) state.SkipWithError("not every item was admitted");
    benchmark::DoNotOptimize(queue.Size());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}

// ---- a runaway pattern --------------------------------------------------------------------

const std::string kRunaway = "(a+)+$";
constexpr std::size_t kHostileEvery = 10;

// Every tenth title begins with a run of 40 to 200 "a" and "!", which "(a+)+$" cannot end.
std::vector<Feed> FeedsWithHostileTitles(std::size_t& hostile) {
  std::vector<Feed> feeds = Feeds();
  hostile = 0;
  for (Feed& feed : feeds) {
    for (std::size_t i = 0; i < feed.items.size(); i += kHostileEvery, ++hostile) {
      feed.items[i].title = std::string(40 + hostile % 5 * 40, 'a') + "! " + feed.items[i].title;
    }
  }
  return feeds;
}

// The runaway pattern leads the level 4 keywords, the first list every title meets.
KeywordLists PatternsWithRunaway() {
  KeywordLists keywords = Patterns(10);
  keywords.lists[3].insert(keywords.lists[3].begin(), {kRunaway, "alert4", "10"});
  return keywords;
}

void AdmitWithRunaway(benchmark::State& state) {
  std::size_t hostile = 0;
  const std::vector<Feed> feeds = FeedsWithHostileTitles(hostile);
  AdmitAll(state, feeds, PatternsWithRunaway(), Compiling::kOncePerCycle,
           {{{kRunaway, "alert4", "10"}, PatternGiveUp::Limit::kMatch, "match limit exceeded"}});
  state.counters["hostile_titles"] = static_cast<double>(hostile);
}

// One hostile title of 200 "a": in the interpreter (a pattern's first hundred titles in a
// cycle, until it first gives up) and JIT-compiled (after them).
void OneLimitHit(benchmark::State& state, bool jit) {
  const std::string title = std::string(200, 'a') + "! Pożar";
  KeywordLists keywords;
  keywords.lists[0] = {{kRunaway, "alert1", "0"}};
  std::unique_ptr<Classifier> classifier;
  for (auto _ : state) {
    // A new classifier each time, so that the interpreted hit is not the pattern's second.
    state.PauseTiming();
    classifier = std::make_unique<Classifier>(keywords);
    if (jit) {
      for (int warmUp = 0; warmUp < 100; ++warmUp) classifier->Classify("Zwykły tytuł", false);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(classifier->Classify(title, false));
  }
  if (classifier->GiveUps().size() != 1) state.SkipWithError("the pattern did not give up");
}

// 804 runaway patterns against the 40 titles of one feed, each title a run of "a" that none
// of them can end: each pattern meets its limit on every title, and is named once.
void RunawayPatterns(benchmark::State& state) {
  constexpr int kPatterns = 804;
  constexpr int kTitles = 40;
  KeywordLists keywords;
  for (int key = 0; key < kPatterns; ++key) {
    keywords.lists[0].push_back(
        {"(a+)+$|" + std::to_string(key) + "z", "alert1", std::to_string(key)});
  }
  std::vector<std::string> titles;
  for (int title = 0; title < kTitles; ++title) {
    titles.push_back(std::string(60 + title, 'a') + "! Tytuł " + std::to_string(title));
  }
  for (auto _ : state) {
    Classifier classifier(keywords);
    for (const std::string& title : titles) {
      benchmark::DoNotOptimize(classifier.Classify(title, false));
    }
    if (classifier.GiveUps().size() != kPatterns) state.SkipWithError("not every pattern gave up");
  }
}

// ---- the side-by-side table ---------------------------------------------------------------

struct Row {
  double oncePerCycle = 0;
  double atEveryMatch = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::map<std::string, std::pair<std::size_t, Compiling>> names)
      : names_(std::move(names)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto name = names_.find(run.run_name.function_name);
      const auto rate = run.counters.find("items_per_second");
      if (run.run_type != Run::RT_Iteration || run.error_occurred || name == names_.end() ||
          rate == run.counters.end()) {
        continue;
      }
      Row& row = rows_[name->second.first];
      (name->second.second == Compiling::kOncePerCycle ? row.oncePerCycle : row.atEveryMatch) =
          rate->second.value;
    }
  }

  void PrintTable() const {
    std::printf("\n%10s  %26s  %26s  %8s\n", "patterns", "compiled once per cycle",
                "compiled at every match", "ratio");
    for (const auto& [patterns, row] : rows_) {
      std::printf("%10zu  %18.0f items/s  %18.0f items/s  %7.1fx\n", patterns, row.oncePerCycle,
                  row.atEveryMatch, row.atEveryMatch > 0 ? row.oncePerCycle / row.atEveryMatch : 0);
    }
  }

 private:
  std::map<std::string, std::pair<std::size_t, Compiling>> names_;
  std::map<std::size_t, Row> rows_;
};

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  using namespace tekvino;
  benchmark::Initialize(&argc, argv);
  std::map<std::string, std::pair<std::size_t, Compiling>> names;
  for (const std::size_t perList : {std::size_t{0}, std::size_t{10}, kPatternsPerList}) {
    const std::size_t total = perList * 5;
    for (const Compiling compiling : {Compiling::kOncePerCycle, Compiling::kAtEveryMatch}) {
      const std::string name = "Admission/" + std::to_string(total) + "_patterns/" +
                               (compiling == Compiling::kOncePerCycle ? "compiled_once_per_cycle"
                                                                      : "compiled_at_every_match");
      names[name] = {total, compiling};
      benchmark::RegisterBenchmark(name.c_str(), [config = Patterns(perList), compiling,
                                                  feeds = Feeds()](benchmark::State& state) {
        AdmitAll(state, feeds, config, compiling);
      })->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("Admission/51_patterns_one_runaway/compiled_once_per_cycle",
                               AdmitWithRunaway)
      ->Unit(benchmark::kMillisecond);
  // Seconds a run: once is enough.
  benchmark::RegisterBenchmark("RunawayPatterns/804_on_40_titles", RunawayPatterns)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("LimitHit/interpreted", [](benchmark::State& state) {
    OneLimitHit(state, false);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LimitHit/jit", [](benchmark::State& state) {
    OneLimitHit(state, true);
  })->Unit(benchmark::kMillisecond);
  RatioReporter reporter(names);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
