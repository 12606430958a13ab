// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a feed costs for ordinary documents of each format and for documents built to
// stall a reader (never-ending tags, references, nesting, expansion bombs), all of them 8 MiB:
// each adversarial body's time as a ratio to the ordinary RSS one, and Atom's and RSS 1.0's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/feed/FeedReader.h"

namespace tekvino {
namespace {

// Builder functions each return one document, and Read builds it before the timed loop and passes
// the same string to ReadFeed on every pass. The ordinary documents of the three formats go
// through FortyItems, which lays out the items and leaves the final size to Padded; the
// adversarial ones call Padded directly, mostly with a head that opens something and a filler that
// never closes it. A new case needs a builder and a BENCHMARK_CAPTURE line.
constexpr std::size_t kBodySize = 8 * 1024 * 1024;

// The result is exactly kBodySize bytes: the filler overshoots, then the head is trimmed to leave
// room for the tail. What gets trimmed is the end of the head, so the last filler may stop inside
// a tag. An empty filler would loop for ever on a short head.
std::string Padded(std::string head, const std::string& filler, const std::string& tail = "") {
  while (head.size() + tail.size() < kBodySize) head += filler;
  head.resize(kBodySize - tail.size());
  return head + tail;
}

// A document of 40 ordinary items, together 8 MiB: each item's opening, its long body of the
// paragraph over and over, and its closing.
std::string FortyItems(std::string head, std::string (*opening)(const std::string& number),
                       const std::string& paragraph, const std::string& closing,
                       const std::string& tail) {
  for (int i = 0; i < 40; ++i) {
    // The number arrives as text, "0" to "39". Since opening is a plain function pointer, the
    // lambdas passed for it cannot capture anything.
    head += opening(std::to_string(i));
    // Divides by 41 rather than 40: each item gets about 204,600 bytes, and the last share stays
    // free for the overshoot, the closing and the tail.
    const std::size_t itemEnd = kBodySize * static_cast<std::size_t>(i + 1) / 41;
    while (head.size() < itemEnd) head += paragraph;
    head += closing;
  }
  // Spaces fill what the items left, so they lie between the last item and the closing tags.
  return Padded(head, " ", tail);
}

// RSS 2.0 items with a long description of markup.
std::string Ordinary() {
  // The paragraph is raw markup, so its p and b tags stand as elements inside the description,
  // unlike the escaped text of the Atom document.
  return FortyItems(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><title>K</title>",
      [](const std::string& n) {
        return "<item><title>Wiadomosc numer " + n + "</title><link>http://example.pl/n/" + n +
               "</link><pubDate>Fri, 01 Mar 2024 11:00:00 +0100</pubDate><description>";
      },
      "<p>Zwykly akapit opisu wiadomosci, <b>z wyroznieniem</b>.</p>", "</description></item>",
      "</channel></rss>");
}

// Nothing after the head contains a "<", so the title runs to the last byte of the document.
std::string UnendedTitle() { return Padded("<rss><item><title>", "bez konca tytulu "); }
// No "]]>" ever comes, so the CDATA section stays open to the end.
std::string UnendedCdataTitle() { return Padded("<rss><item><title><![CDATA[", "bez konca "); }
std::string EntityTitle() {
  return Padded("<rss><item><title>", "&amp;&quot;&nbsp;",
                "</title><link>http://example.pl/e</link>");
}
std::string ManyTitles() {
  return Padded("<rss><item>", "<title>Tytul wiadomosci</title><link>http://example.pl/x</link>");
}
std::string NoMarkers() { return Padded("<rss>", "zwykly tekst bez znacznikow "); }

// Atom entries of a real shape, as a blog platform writes them, with escaped html content.
std::string OrdinaryAtom() {
  return FortyItems(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><feed xmlns=\"http://www.w3.org/2005/Atom\">"
      "<title>K</title><id>urn:k</id>",
      [](const std::string& n) {
        // The id and the link carry the item's number, which keeps them distinct among the 40
        // entries.
        return "<entry><id>urn:e" + n +
               "</id><published>2024-03-01T11:00:00+01:00</published><title type=\"text\">"
               "Wiadomosc numer " +
               n + "</title><link rel=\"alternate\" href=\"http://example.pl/n/" + n +
               "\"/><content type=\"html\">";
      },
      "&lt;p&gt;Zwykly akapit opisu, &lt;b&gt;z wyroznieniem&lt;/b&gt;.", "</content></entry>",
      "</feed>");
}

// RSS 1.0 items with Dublin Core dates.
std::string OrdinaryRdf() {
  // The channel closes in the head, so the items are its siblings under rdf:RDF, not its children
  // as in the RSS 2.0 document.
  return FortyItems(
      "<?xml version=\"1.0\"?><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
      "xmlns=\"http://purl.org/rss/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
      "<channel rdf:about=\"http://example.pl/\"><title>K</title></channel>",
      [](const std::string& n) {
        return "<item rdf:about=\"http://example.pl/n/" + n + "\"><title>Wiadomosc numer " + n +
               "</title><link>http://example.pl/n/" + n +
               "</link><dc:date>2024-03-01T11:00:00+01:00</dc:date><description>";
      },
      "Zwykly akapit opisu wiadomosci, bez znacznikow. ", "</description></item>", "</rdf:RDF>");
}

// Three bytes a tag make about 2.8 million elements, each inside the one before, with none closed.
std::string DeepNesting() { return Padded("<feed xmlns=\"http://www.w3.org/2005/Atom\">", "<a>"); }
// The same depth, but inside an RSS item that never ends.
std::string DeepNestingRss() { return Padded("<rss><channel><item>", "<b>"); }
// Some 2.1 million end tags, none with a start tag to match.
std::string EndTagsClosingNothing() { return Padded("<rss><channel><item>", "</a>"); }
std::string ManyNamespaces() {
  std::string document = "<rss>";
  // Half the body goes to about 147,000 nested elements, each declaring a prefix of its own. None
  // is closed, so all the declarations are still in scope when the second half begins.
  for (int i = 0; document.size() < kBodySize / 2; ++i) {
    document += "<x xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\">";
  }
  // The prefix q is declared nowhere, so no declaration in scope can match any of these roughly
  // 839,000 elements.
  return Padded(document, "<q:y>");
}
std::string EntityBomb() {
  std::string document = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">";
  for (int i = 1; i < 10; ++i) {
    // Each entity refers to the one before: a1 is built from "&a;", a2 from "&a1;", and so on up
    // to a9.
    const std::string previous = "&a" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    document += "<!ENTITY a" + std::to_string(i) + " \"";
    // Ten copies multiply the length by ten at each level: a is 10 letters, a1 is 100, and a9
    // would be 10 to the power of 10.
    for (int copy = 0; copy < 10; ++copy) document += previous;
    document += "\">";
  }
  document += "]><rss><channel>";
  // Fully expanded, one title of two references would hold 20 billion letters, and the filler
  // repeats that item to the end of the body.
  return Padded(document, "<item><title>&a9; &a9;</title><link>http://example.pl/b</link></item>",
                "</channel></rss>");
}
// The closing quote never comes, so the whole filler belongs to the href value.
std::string UnendedAttribute() {
  return Padded("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><link href=\"", "x");
}
// The filler holds "--" and "->" but always with a space between them, so "-->" never forms and
// the comment stays open.
std::string UnendedComment() { return Padded("<rss><channel><!--", "-- - -> "); }

void Read(benchmark::State& state, std::string (*make)()) {
  const std::string document = make();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFeed(document, "http://example.pl/feed"));
  }
  // Makes the report show bytes per second as well as the time of a pass.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document.size()));
}

// The second argument is the label in the report, "Read/Ordinary", and the third is the builder
// passed to Read.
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
