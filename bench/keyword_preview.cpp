// SPDX-License-Identifier: GPL-3.0-or-later
// Keystroke to updated preview in the keyword editor: 2,000 titles of the last cycle and five
// full lists (1,005 patterns). A person types three new patterns letter by letter, then
// deletes one letter at a time from an existing one; each keystroke is one edit of the
// preview, timed to the moment every title's verdict and every row's report are up to date.
// Beside it, what classifying everything afresh costs: a preview built from scratch, and the
// cycle's own classifier over the same titles. Prints the median and the worst of each.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/NewsCorpus.h"
#include "engine/Classifier.h"
#include "engine/KeywordPreview.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

constexpr int kTitles = 2000;
constexpr int kFreshRuns = 7;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

struct Figures {
  double median;
  double worst;
};

Figures Summary(std::vector<double> times) {
  std::ranges::sort(times);
  return {times[times.size() / 2], times.back()};
}

void Print(const char* what, std::size_t count, Figures figures) {
  std::printf("%-52s %4zu runs  median %7.2f ms  worst %7.2f ms\n", what, count, figures.median,
              figures.worst);
}

KeywordLists FullLists() {
  KeywordLists keywords;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (const std::string& text : KeywordPatterns(list, kPatternsPerList)) {
      keywords.lists[list].push_back({text});
    }
  }
  return keywords;
}

std::vector<PreviewTitle> LastCycleTitles() {
  std::vector<PreviewTitle> titles;
  for (int item = 0; item < kTitles; ++item) {
    titles.push_back(
        {Title(item), FeedEntry("http://www.wiadomosci" + std::to_string(item / 40) + ".pl/rss")});
  }
  return titles;
}

template <typename Edit>
double Timed(Edit edit) {
  const Clock::time_point start = Clock::now();
  edit();
  return Milliseconds(Clock::now() - start);
}

}  // namespace
}  // namespace tekvino

int main() {
  using namespace tekvino;
  const KeywordLists keywords = FullLists();
  const std::vector<PreviewTitle> titles = LastCycleTitles();
  std::printf("%d titles, %zu patterns\n", kTitles, kKeywordListCount * kPatternsPerList);

  std::vector<double> fresh;
  std::vector<double> classifier;
  for (int run = 0; run < kFreshRuns; ++run) {
    fresh.push_back(Timed([&] { KeywordPreview built(keywords, titles, false); }));
    classifier.push_back(Timed([&] {
      Classifier cycle(keywords);
      for (const PreviewTitle& title : titles) cycle.Classify(title.title, false);
    }));
  }

  KeywordPreview preview(keywords, titles, false);
  std::vector<double> keystrokes;
  const std::vector<std::string> typed = {Win1250("\\bpożar\\w* (hali|kamienicy)"),
                                          Win1250("wybuch gazu.{0,30}Katowic"),
                                          Win1250("(?:trzęsienie|wstrząs) ziemi")};
  for (std::size_t pattern = 0; pattern < typed.size(); ++pattern) {
    const PatternPlace place{pattern % 4, 0};
    keystrokes.push_back(Timed([&] { preview.InsertPattern(place, typed[pattern].substr(0, 1)); }));
    for (std::size_t length = 2; length <= typed[pattern].size(); ++length) {
      keystrokes.push_back(
          Timed([&] { preview.SetPattern(place, typed[pattern].substr(0, length)); }));
    }
  }
  const PatternPlace edited{kExclusionList, 100};
  std::string text = preview.Pattern(edited);
  while (text.size() > 1) {
    text.pop_back();
    keystrokes.push_back(Timed([&] { preview.SetPattern(edited, text); }));
  }

  Print("keystroke to updated preview", keystrokes.size(), Summary(keystrokes));
  Print("full reclassification: preview built from scratch", fresh.size(), Summary(fresh));
  Print("full reclassification: the cycle's classifier", classifier.size(), Summary(classifier));
  return 0;
}
