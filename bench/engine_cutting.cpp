// What cutting a feed document costs for ordinary documents and for documents built to stall
// the cutter, all of them 8 MiB: each adversarial body's time as a ratio to the ordinary one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/DocumentCutter.h"

namespace tekvino {
namespace {

// Each benchmark hands Cut a function that builds one document; Cut calls it once, outside the
// timed loop, and then cuts the same string on every pass. Padded brings the bodies to exactly
// this size, so their times compare directly.
constexpr std::size_t kBodySize = 8 * 1024 * 1024;

// Repeats the filler until the size is reached, then trims the head so that the tail fits whole;
// the last filler may be cut in the middle of a tag or reference. The filler must not be empty, or
// the loop would not end, and the tail must be shorter than the body, or the unsigned subtraction
// would wrap.
std::string Padded(std::string head, const std::string& filler, const std::string& tail = "") {
  while (head.size() + tail.size() < kBodySize) head += filler;
  head.resize(kBodySize - tail.size());
  return head + tail;
}

// 40 ordinary items, each with a long description of markup, together 8 MiB.
std::string Ordinary() {
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><title>K</title>";
  const std::string paragraph = "<p>Zwykly akapit opisu wiadomosci, <b>z wyroznieniem</b>.</p>";
  for (int i = 0; i < 40; ++i) {
    document += "<item><title>Wiadomosc numer " + std::to_string(i) +
                "</title><link>http://example.pl/n/" + std::to_string(i) +
                "</link><pubDate>Fri, 01 Mar 2024 11:00:00 +0100</pubDate><description>";
    // Item i is filled up to (i + 1)/41 of the body, so the last stops near 8,184,000 of 8,388,608
    // bytes and leaves room for the closing tags.
    const std::size_t itemEnd = kBodySize * static_cast<std::size_t>(i + 1) / 41;
    while (document.size() < itemEnd) document += paragraph;
    document += "</description></item>";
  }
  return Padded(document, " ", "</channel></rss>");
}

std::string UnendedTitle() { return Padded("<rss><item><title>", "bez konca tytulu "); }
std::string UnendedCdataTitle() { return Padded("<rss><item><title><![CDATA[", "bez konca "); }
// The title does end here, but only after some 1.48 million references: the filler is 17 bytes
// long and holds three.
std::string EntityTitle() {
  return Padded("<rss><item><title>", "&amp;&quot;&nbsp;",
                "</title><link>http://example.pl/e</link>");
}
// A single item that never closes collects about 133,000 pairs of title and link, 63 bytes each.
std::string ManyTitles() {
  return Padded("<rss><item>", "<title>Tytul wiadomosci</title><link>http://example.pl/x</link>");
}
std::string NoMarkers() { return Padded("<rss>", "zwykly tekst bez znacznikow "); }

void Cut(benchmark::State& state, std::string (*make)()) {
  const std::string document = make();
  for (auto _ : state) {
    // A new cutter on each pass keeps anything it remembers from reaching the next one.
    DocumentCutter cutter;
    benchmark::DoNotOptimize(cutter.Cut(document));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document.size()));
}

BENCHMARK_CAPTURE(Cut, Ordinary, Ordinary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cut, UnendedTitle, UnendedTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cut, UnendedCdataTitle, UnendedCdataTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cut, EntityTitle, EntityTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cut, ManyTitles, ManyTitles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cut, NoMarkers, NoMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tekvino

BENCHMARK_MAIN();
