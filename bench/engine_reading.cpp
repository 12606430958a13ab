// What reading a feed costs for ordinary documents of each format and for documents built to
// stall a reader (never-ending tags, references, nesting, expansion bombs), all of them 8 MiB:
// each adversarial body's time as a ratio to the ordinary RSS one, and Atom's and RSS 1.0's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/feed/FeedReader.h"

namespace tekvino {
namespace {

constexpr std::size_t kBodySize = 8 * 1024 * 1024;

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
    const std::size_t itemEnd = kBodySize * static_cast<std::size_t>(i + 1) / 41;
    while (document.size() < itemEnd) document += paragraph;
    document += "</description></item>";
  }
  return Padded(document, " ", "</channel></rss>");
}

std::string UnendedTitle() { return Padded("<rss><item><title>", "bez konca tytulu "); }
std::string UnendedCdataTitle() { return Padded("<rss><item><title><![CDATA[", "bez konca "); }
std::string EntityTitle() {
  return Padded("<rss><item><title>", "&amp;&quot;&nbsp;",
                "</title><link>http://example.pl/e</link>");
}
std::string ManyTitles() {
  return Padded("<rss><item>", "<title>Tytul wiadomosci</title><link>http://example.pl/x</link>");
}
std::string NoMarkers() { return Padded("<rss>", "zwykly tekst bez znacznikow "); }

// 40 ordinary entries of a real shape, as a blog platform writes them, together 8 MiB.
std::string OrdinaryAtom() {
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><feed xmlns=\"http://www.w3.org/2005/Atom\">"
      "<title>K</title><id>urn:k</id>";
  const std::string paragraph = "&lt;p&gt;Zwykly akapit opisu, &lt;b&gt;z wyroznieniem&lt;/b&gt;.";
  for (int i = 0; i < 40; ++i) {
    document += "<entry><id>urn:e" + std::to_string(i) +
                "</id><published>2024-03-01T11:00:00+01:00</published><title type=\"text\">"
                "Wiadomosc numer " +
                std::to_string(i) + "</title><link rel=\"alternate\" href=\"http://example.pl/n/" +
                std::to_string(i) + "\"/><content type=\"html\">";
    const std::size_t entryEnd = kBodySize * static_cast<std::size_t>(i + 1) / 41;
    while (document.size() < entryEnd) document += paragraph;
    document += "</content></entry>";
  }
  return Padded(document, " ", "</feed>");
}

// 40 ordinary RSS 1.0 items with Dublin Core dates, together 8 MiB.
std::string OrdinaryRdf() {
  std::string document =
      "<?xml version=\"1.0\"?><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
      "xmlns=\"http://purl.org/rss/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
      "<channel rdf:about=\"http://example.pl/\"><title>K</title></channel>";
  const std::string paragraph = "Zwykly akapit opisu wiadomosci, bez znacznikow. ";
  for (int i = 0; i < 40; ++i) {
    document += "<item rdf:about=\"http://example.pl/n/" + std::to_string(i) +
                "\"><title>Wiadomosc numer " + std::to_string(i) +
                "</title><link>http://example.pl/n/" + std::to_string(i) +
                "</link><dc:date>2024-03-01T11:00:00+01:00</dc:date><description>";
    const std::size_t itemEnd = kBodySize * static_cast<std::size_t>(i + 1) / 41;
    while (document.size() < itemEnd) document += paragraph;
    document += "</description></item>";
  }
  return Padded(document, " ", "</rdf:RDF>");
}

std::string DeepNesting() { return Padded("<feed xmlns=\"http://www.w3.org/2005/Atom\">", "<a>"); }
std::string DeepNestingRss() { return Padded("<rss><channel><item>", "<b>"); }
std::string EndTagsClosingNothing() { return Padded("<rss><channel><item>", "</a>"); }
std::string ManyNamespaces() {
  std::string document = "<rss>";
  for (int i = 0; document.size() < kBodySize / 2; ++i) {
    document += "<x xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\">";
  }
  return Padded(document, "<q:y>");
}
std::string EntityBomb() {
  std::string document = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">";
  for (int i = 1; i < 10; ++i) {
    const std::string previous = "&a" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    document += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int copy = 0; copy < 10; ++copy) document += previous;
    document += "\">";
  }
  document += "]><rss><channel>";
  return Padded(document, "<item><title>&a9; &a9;</title><link>http://example.pl/b</link></item>",
                "</channel></rss>");
}
std::string UnendedAttribute() {
  return Padded("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><link href=\"", "x");
}
std::string UnendedComment() { return Padded("<rss><channel><!--", "-- - -> "); }

void Read(benchmark::State& state, std::string (*make)()) {
  const std::string document = make();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFeed(document, "http://example.pl/feed"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document.size()));
}

BENCHMARK_CAPTURE(Read, Ordinary, Ordinary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, UnendedTitle, UnendedTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, UnendedCdataTitle, UnendedCdataTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, EntityTitle, EntityTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, ManyTitles, ManyTitles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, NoMarkers, NoMarkers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, OrdinaryAtom, OrdinaryAtom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, OrdinaryRdf, OrdinaryRdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, DeepNesting, DeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, DeepNestingRss, DeepNestingRss)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, EndTagsClosingNothing, EndTagsClosingNothing)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, ManyNamespaces, ManyNamespaces)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, EntityBomb, EntityBomb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, UnendedAttribute, UnendedAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, UnendedComment, UnendedComment)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tekvino

BENCHMARK_MAIN();
