// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/FeedListAddition.h"
#include "engine/feed/OpmlReader.h"
#include "engine/feed/OpmlWriter.h"
#include "tests/engine/TestData.h"
#include "tests/support/FeedEntries.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// "address | label | unwanted levels", in UTF-8.
std::vector<std::string> Described(const OpmlReading& reading) {
  std::vector<std::string> described;
  for (const OpmlFeed& feed : reading.feeds) {
    // Address and label are converted to compare with the UTF-8 literals below. A feed without
    // unwanted levels ends in an empty third part, as in "Blog o kompilatorach | ".
    described.push_back(Utf8(feed.address) + " | " + Utf8(feed.label) + " | " +
                        feed.unwantedLevels);
  }
  return described;
}

// The file is named relative to the opml test data folder. The feeds are in the form Described
// gives, while notWebAddresses are compared just as the reader returns them.
struct OpmlCase {
  const char* file;
  std::vector<std::string> feeds;
  std::vector<std::string> notWebAddresses;
};

void PrintTo(const OpmlCase& test, std::ostream* out) { *out << test.file; }

class OpmlFileTest : public testing::TestWithParam<OpmlCase> {};

TEST_P(OpmlFileTest, ReadsEveryFeedInDocumentOrder) {
  const OpmlReading reading = ReadOpml(ReadTestData(std::string("opml/") + GetParam().file));
  EXPECT_EQ(reading.problem, OpmlReading::Problem::kNone);
  // Whole lists are compared, so order and repeats count. The blog that appears twice, differing
  // only in the case of its host, is expected twice: reading drops no duplicates, that is left to
  // AddFeedEntries.
  EXPECT_EQ(Described(reading), GetParam().feeds);
  EXPECT_EQ(reading.notWebAddresses, GetParam().notWebAddresses);
}

INSTANTIATE_TEST_SUITE_P(
    OtherReaders, OpmlFileTest,
    testing::Values(
        // Folders within folders are flattened; outlines without xmlUrl are folders or pages;
        // HTML entities in titles are decoded, and an address keeps none of its blanks.
        OpmlCase{"nested_categories.opml",
                 {"https://wiadomosci.example.pl/rss?kat=1&lim=20 | Wiadomości & komentarze | ",
                  "https://blog.example.pl/feed.atom | Blog o kompilatorach | ",
                  "http://kawiarnia.example.pl/rss.xml | Café „Pod Zegarem” | ",
                  "http://tylko-tytul.example.pl/rss | Tylko tytuł | ",
                  "https://Blog.Example.PL/feed.atom | Ten sam kanał, inne litery | "},
                 {"feed://podcast.example.pl/rss"}},
        OpmlCase{"bom_utf8.opml", {"http://zrodla.example.pl/kanal.rss | Źródła | "}, {}},
        OpmlCase{"opml1_no_version.opml",
                 {"http://news.example.com/xml/rss.xml | Scripting News | ",
                  "http://dwa.example.com/index.xml | Dwa | "},
                 {}}));

// The document is a std::string because some cases build theirs with the helpers below.
struct HostileCase {
  const char* name;
  std::string document;
  OpmlReading::Problem problem;
};

void PrintTo(const HostileCase& test, std::ostream* out) { *out << test.name; }

// Wraps one valid feed in depth outlines and closes them all, so the document is well formed at
// any depth. At 100,000 levels kNotWellFormed is still expected, so that reason also covers
// nesting deeper than the reader accepts. A reader that coped would return the innermost feed and
// fail the test.
std::string Nested(std::size_t depth) {
  std::string document = "<opml version=\"2.0\"><body>";
  for (std::size_t i = 0; i < depth; ++i) document += "<outline text=\"x\">";
  document += "<outline xmlUrl=\"http://example.org/deep\"/>";
  for (std::size_t i = 0; i < depth; ++i) document += "</outline>";
  return document + "</body></opml>";
}

// Each level repeats the one below ten times: lol1 stands for 30 letters, lol2 for 300 and lol9
// for 3 billion. The reason expected is kDeclaresEntities.
std::string EntityBomb() {
  std::string document = "<?xml version=\"1.0\"?>\n<!DOCTYPE opml [\n<!ENTITY lol \"lol\">\n";
  for (int level = 1; level <= 9; ++level) {
    document += "<!ENTITY lol" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) {
      // The first level refers to plain lol, as no lol0 is declared.
      document += "&lol" + (level == 1 ? std::string() : std::to_string(level - 1)) + ";";
    }
    document += "\">\n";
  }
  return document +
         "]>\n<opml version=\"2.0\"><body><outline text=\"&lol9;\" "
         "xmlUrl=\"http://example.org/bomb\"/></body></opml>";
}

class HostileOpmlTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileOpmlTest, GivesAReasonAndNoFeeds) {
  const OpmlReading reading = ReadOpml(GetParam().document);
  EXPECT_EQ(reading.problem, GetParam().problem);
  // A problem means no feeds at all, even those already read: the CutOff case has a complete
  // outline before the place where it breaks off.
  EXPECT_TRUE(reading.feeds.empty());
}

// The tags around the blanks make the too large document 26 bytes longer than kLargestOpmlFile, so
// it stays just over the limit if that constant changes. An empty document counts as not OPML
// rather than as badly formed.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileOpmlTest,
    testing::Values(
        HostileCase{"EntityBomb", EntityBomb(), OpmlReading::Problem::kDeclaresEntities},
        HostileCase{"HundredThousandDeep", Nested(100'000), OpmlReading::Problem::kNotWellFormed},
        HostileCase{"LargerThanEightMebibytes",
                    "<opml><body>" + std::string(kLargestOpmlFile, ' ') + "</body></opml>",
                    OpmlReading::Problem::kTooLarge},
        HostileCase{"AFeedNotAFeedList",
                    "<rss><channel><item><link>http://example.org/1</link></item></channel></rss>",
                    OpmlReading::Problem::kNotOpml},
        HostileCase{"Empty", "", OpmlReading::Problem::kNotOpml},
        HostileCase{"CutOff",
                    "<opml><body><outline xmlUrl=\"http://example.org/a\"/><outline xmlUrl=\"http",
                    OpmlReading::Problem::kNotWellFormed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpmlTest, AnExportReadsBackAsTheSameList) {
  // The entries hold what could get lost on the way: ampersands and quotes that need escaping in
  // an attribute, letters outside ASCII, and the digits of unwanted levels before an address.
  const std::vector<FeedEntry> entries = FeedEntries(
      {"http://www.example.pl/rss", "31https://wiadomosci.example.pl/rss?a=1&b=\"2\"",
       "0http://" + Win1250("źródła") + ".example.pl/kanał", "43210http://cisza.example.pl/rss"});
  const std::string opml = WriteOpml(entries);
  const OpmlReading reading = ReadOpml(opml);
  // The export is printed on failure, since the fault may lie in the writer as well as in the
  // reader.
  ASSERT_EQ(reading.problem, OpmlReading::Problem::kNone) << opml;
  EXPECT_EQ(OpmlEntries(reading.feeds), entries) << opml;
  // The label comes from the address and leaves out the subdomain: wiadomosci.example.pl gives
  // "example".
  EXPECT_EQ(reading.feeds[1].label, "example");
}

TEST(OpmlTest, WritesOpmlTwoInUtf8WithTheLabelAndOurLevels) {
  // The text is compared byte for byte, so indentation, attribute order and the namespace name are
  // all fixed here. The levels 31 are written in ascending order as 13, and the ampersand of the
  // address is escaped.
  EXPECT_EQ(WriteOpml({FeedEntry("31http://www.wiadomosci.example.pl/rss?a=1&b=2")}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<opml version=\"2.0\" xmlns:tekvino=\"urn:x-tekvino:opml\">\n"
            "  <head>\n"
            "    <title>Tekvino</title>\n"
            "  </head>\n"
            "  <body>\n"
            "    <outline type=\"rss\" text=\"example\" title=\"example\" "
            "xmlUrl=\"http://www.wiadomosci.example.pl/rss?a=1&amp;b=2\" "
            "tekvino:unwantedLevels=\"13\"/>\n"
            "  </body>\n"
            "</opml>\n");
}

TEST(OpmlTest, ImportingSkipsWhatTheListHoldsAndSaysWhatDidNotFit) {
  const OpmlReading reading = ReadOpml(ReadTestData("opml/nested_categories.opml"));
  // The list already holds the kawiarnia feed, but with a level digit and a closing slash. Neither
  // may keep it from being recognised as the same feed.
  const FeedListAddition addition = AddFeedEntries(
      {FeedEntry("2http://kawiarnia.example.pl/rss.xml/")}, OpmlEntries(reading.feeds));
  EXPECT_EQ(EntryTexts(addition.added), (std::vector<std::string>{
                                            "https://wiadomosci.example.pl/rss?kat=1&lim=20",
                                            "https://blog.example.pl/feed.atom",
                                            "http://tylko-tytul.example.pl/rss",
                                        }));
  // Of the five feeds read, three are added and two skipped. The second skipped one is not in the
  // old list: it repeats, in other letter case, the blog added earlier in the same import.
  EXPECT_EQ(addition.skipped, (std::vector<std::string>{"http://kawiarnia.example.pl/rss.xml",
                                                        "https://Blog.Example.PL/feed.atom"}));
  // The entry that was there stays first and keeps its own spelling, level and slash included;
  // with the three added that makes four.
  EXPECT_EQ(addition.entries.front().Text(), "2http://kawiarnia.example.pl/rss.xml/");
  EXPECT_EQ(addition.entries.size(), 4U);
  EXPECT_TRUE(addition.overLimit.empty());
}

}  // namespace
}  // namespace tekvino
