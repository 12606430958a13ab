/*
 * Checks how Atom and RSS 1.0 documents become feed items, on fixture files and on documents built
 * in the tests. A fixture's body passes through FeedDocumentFromBody() first, while a built
 * document goes straight in; both then go through format detection and ReadMarkupFeed(). Titles
 * and links come out in Windows-1250, so they are turned into UTF-8 before they are compared. The
 * failure cases expect an error, and the last suite measures titles against what DocumentCutter
 * reads from RSS 2.0.
 */
#include "app/MarkupFeedReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/DocumentCutter.h"
#include "engine/FeedBody.h"
#include "tests/app/FixtureFeeds.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// "title | link | date text | offset", in UTF-8.
std::string Describe(const FeedItem& item) {
  // The offset is in minutes: 60 is one hour ahead of UTC. An item without an offset shows "-",
  // which keeps it apart from one at UTC, shown as 0.
  return Utf8(item.title) + " | " + Utf8(item.link) + " | " + item.pubDateText + " | " +
         (item.utcOffset ? std::to_string(item.utcOffset->count()) : "-");
}

// A body that yields no document becomes an empty string, so the caller's own checks report it.
std::string Document(const QByteArray& body) {
  return FeedDocumentFromBody(std::string_view(body.constData(), body.size())).value_or("");
}

// The format is detected from the text, as no test passes it in; a detection error therefore shows
// up here as a reading error.
MarkupFeed Read(const std::string& document) {
  return ReadMarkupFeed(document, DetectFeedFormat(document));
}

std::vector<std::string> Described(const MarkupFeed& feed) {
  std::vector<std::string> described;
  for (const FeedItem& item : feed.items) described.push_back(Describe(item));
  return described;
}

struct FixtureCase {
  const char* file;
  FeedFormat format;
  std::vector<std::string> items;
};

// GoogleTest finds this by argument-dependent lookup and names the file in its messages; without
// it, it would print the struct's raw bytes.
void PrintTo(const FixtureCase& test, std::ostream* out) { *out << test.file; }

class MarkupFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(MarkupFixtureTest, ReadsEveryEntry) {
  const std::string document = Document(FixtureFeed(GetParam().file));
  // Fatal, because items read under the wrong format would only add misleading differences.
  ASSERT_EQ(DetectFeedFormat(document), GetParam().format);
  const MarkupFeed feed = Read(document);
  // GoogleTest evaluates the streamed part only when the check fails, and then the error is there
  // to dereference.
  EXPECT_FALSE(feed.error.has_value()) << feed.error->toStdString();
  EXPECT_EQ(Described(feed), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, MarkupFixtureTest,
    testing::Values(
        // Text, html and xhtml titles; the alternate link over an earlier one, else the first;
        // published over updated; the source's title and date are not the entry's.
        FixtureCase{"atom_blog.xml",
                    FeedFormat::kAtom,
                    {"Kompilator & ja: wrażenia po tygodniu | "
                     "https://blog.example.pl/2024/03/kompilator?a=1&b=2 | 2024-03-01T10:40 | 0",
                     "Żółta kartka dla \"starego\" kodu | "
                     "https://blog.example.pl/2024/02/zolta-kartka | 2024-03-01T09:15 | 60",
                     "Gęś w rosole & inne przepisy | https://blog.example.pl/media/ges.mp3 | "
                     "2024-03-01T06:05 | 60"}},
        FixtureCase{"atom_video.xml",
                    FeedFormat::kAtom,
                    {"Tatry zimą — przejście przez Zawrat | "
                     "https://video.example.com/watch?v=abc123 | 2024-03-01T09:50 | 0",
                     "Bieszczady: noc pod gwiazdami | https://video.example.com/watch?v=def456 | "
                     "2024-02-29T21:00 | 0"}},
        // An escaped "<" stays escaped, as it does in an RSS title.
        FixtureCase{"atom_releases.xml",
                    FeedFormat::kAtom,
                    {"v2.1.0: faster &lt;entry&gt; reading | "
                     "https://code.example.com/tekst/parser/releases/tag/v2.1.0 | "
                     "2024-03-01T11:20 | 60",
                     "v2.0.9: security fixes | "
                     "https://code.example.com/tekst/parser/releases/tag/v2.0.9 | "
                     "2024-02-20T16:00 | 60"}},
        FixtureCase{"rdf_news.xml",
                    FeedFormat::kRdf,
                    {"Most na Odrze otwarty po remoncie | "
                     "https://wiadomosci.example.pl/art/101?zrodlo=rss&kanal=1 | "
                     "2024-03-01T11:45 | 60",
                     "Radni: \"Budżet & inwestycje\" przyjęte | "
                     "https://wiadomosci.example.pl/art/102 | 2024-03-01T09:05 | 0"}}));

TEST(MarkupFeedReaderTest, MalformedDocumentFailsWithItsReasonAndNoItems) {
  const MarkupFeed feed = Read(Document(FixtureFeed("malformed_atom.xml")));
  ASSERT_TRUE(feed.error.has_value());
  // Only the start is compared, so the wording after the line number may change.
  EXPECT_TRUE(feed.error->startsWith("not well-formed XML at line 12"))
      << feed.error->toStdString();
  EXPECT_TRUE(feed.items.empty());
}

TEST(MarkupFeedReaderTest, CutOffDocumentFails) {
  const std::string whole = Document(FixtureFeed("atom_blog.xml"));
  // The first half lacks the closing feed tag, so it cannot be well-formed, however many entries
  // it holds whole.
  EXPECT_TRUE(Read(whole.substr(0, whole.size() / 2)).error.has_value());
}

TEST(MarkupFeedReaderTest, EntityExpansionBombFails) {
  // Ten levels of ten references each: 10^10 letters once expanded.
  std::string declarations = "<!ENTITY a \"aaaaaaaaaa\">";
  // Each entity is ten references to the one before: "b" is ten times "a", 100 letters, and "c" is
  // 1,000. At "k" that makes 10^10 copies of "a".
  for (char name = 'b'; name <= 'k'; ++name) {
    // name - 1 is an int, so it is cast back to a character before it is appended.
    const std::string reference = std::string("&") + static_cast<char>(name - 1) + ";";
    std::string references;
    for (int i = 0; i < 10; ++i) references += reference;
    declarations += std::string("<!ENTITY ") + name + " \"" + references + "\">";
  }
  const MarkupFeed feed =
      Read("<?xml version=\"1.0\"?><!DOCTYPE feed [" + declarations +
           "]><feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>&k;</title>"
           "<link href=\"http://example.pl/bomb/1\"/></entry></feed>");
  EXPECT_TRUE(feed.error.has_value());
  EXPECT_TRUE(feed.items.empty());
}

// The number goes into both title and link, so a test can tell which entry an item came from.
std::string AtomEntry(int number) {
  return "<entry><title>Wpis numer " + std::to_string(number) +
         "</title><link href=\"http://example.pl/n/" + std::to_string(number) +
         "\"/><updated>2024-03-01T10:00:00Z</updated></entry>";
}

TEST(MarkupFeedReaderTest, ReadsAtMostFortyEntriesButChecksTheWholeDocument) {
  std::string entries;
  for (int i = 1; i <= 60; ++i) entries += AtomEntry(i);
  const std::string head = "<feed xmlns=\"http://www.w3.org/2005/Atom\">";
  const MarkupFeed feed = Read(head + entries + "</feed>");
  ASSERT_EQ(feed.items.size(), 40U);
  // Forty items ending with number 40 show that the first forty were kept, in document order.
  EXPECT_EQ(feed.items.back().link, "http://example.pl/n/40");

  // The mismatched end tag stands after entry 60, twenty entries past the limit. An error here
  // shows that parsing does not stop once enough items are read.
  EXPECT_TRUE(Read(head + entries + "</fed>").error.has_value());
}

// The text is encoded to match its declaration and goes in without FeedDocumentFromBody(). Letters
// in both title and link must survive, while "&amp;" is decoded to "&".
TEST(MarkupFeedReaderTest, Windows1250DocumentReadsAsItCame) {
  const std::string document = Win1250(
      "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
      "<feed xmlns=\"http://www.w3.org/2005/Atom\">\r\n<entry>\r\n"
      "<title>Świętokrzyskie: źródło &amp; ŁĄCZNOŚĆ</title>\r\n"
      "<link href=\"http://example.pl/ąę/1\"/>\r\n<updated>2024-03-01T10:00:00Z</updated>\r\n"
      "</entry>\r\n</feed>");
  const MarkupFeed feed = Read(document);
  EXPECT_FALSE(feed.error.has_value());
  EXPECT_EQ(Described(feed),
            std::vector<std::string>{"Świętokrzyskie: źródło & ŁĄCZNOŚĆ | http://example.pl/ąę/1 | "
                                     "2024-03-01T10:00 | 0"});
}

// The references are Unicode code points: 380 is "ż", which does not fit in a byte and has to be
// mapped to its Windows-1250 place before Utf8() can bring it back.
TEST(MarkupFeedReaderTest, NumericReferencesInTitlesAreDecodedLikeLetters) {
  const MarkupFeed feed = Read(
      "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title type=\"html\">"
      "Za&#380;&#243;&#322;&#263; g&#281;&#347;l&#261;</title>"
      "<link href=\"http://example.pl/ref/1\"/></entry></feed>");
  ASSERT_EQ(feed.items.size(), 1U);
  EXPECT_EQ(Utf8(feed.items[0].title), "Zażółć gęślą");
}

// Each title written into an Atom text title, an RSS 1.0 title and an RSS 2.0 title.
class TitleInEveryFormatTest : public testing::TestWithParam<const char*> {};

// No expected title is written down: what DocumentCutter reads is the measure for the other two,
// so a change in its decoding moves the expectation with it. It is given an RSS text that ends
// after the item, while the Atom and RDF documents must be complete to parse.
TEST_P(TitleInEveryFormatTest, ReadsTheSame) {
  const std::string written = Win1250(GetParam());
  const std::string link = "http://example.pl/same/1";
  const std::vector<FeedItem> rss =
      DocumentCutter().Cut("<rss><channel><item><title>" + written + "</title><link>" + link +
                           "</link><pubDate>Fri, 01 Mar 2024 10:00:00 GMT</pubDate></item>");
  const MarkupFeed atom = Read("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>" +
                               written + "</title><link href=\"" + link + "\"/></entry></feed>");
  const MarkupFeed rdf = Read(
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
      "xmlns=\"http://purl.org/rss/1.0/\"><item rdf:about=\"" +
      link + "\"><title>" + written + "</title><link>" + link + "</link></item></rdf:RDF>");
  ASSERT_EQ(rss.size(), 1U);
  ASSERT_EQ(atom.items.size(), 1U) << (atom.error ? atom.error->toStdString() : "");
  ASSERT_EQ(rdf.items.size(), 1U) << (rdf.error ? rdf.error->toStdString() : "");
  EXPECT_EQ(Utf8(atom.items[0].title), Utf8(rss[0].title));
  EXPECT_EQ(Utf8(rdf.items[0].title), Utf8(rss[0].title));
}

// An XML parser decodes one level of escapes itself, turning "&amp;quot;" into "&quot;". The
// doubly escaped rows catch a reader that decodes one time more or less than DocumentCutter. XML
// parsing also turns "\r\n" into "\n", so the row with a tab and a line break checks that the
// white space still ends up equal.
INSTANTIATE_TEST_SUITE_P(
    WrittenTitles, TitleInEveryFormatTest,
    testing::Values("Zażółć gęślą jaźń w Łodzi", "Ryby &amp; frytki na obiad",
                    "Cytat &quot;na żywo&quot; z sali", "Podwójnie &amp;quot;ucieczki&amp;quot;",
                    "Dwa &amp;amp; razy", "Mniejsze &lt;b&gt; znaki", "Apostrof &apos;tu&apos;",
                    "Linia[br]druga linia", "Tabulator\tnowa\r\nlinia",
                    "<![CDATA[Surowe & \"cytaty\" &#8221;typograficzne&#8222;]]>"));

}  // namespace
}  // namespace tekvino
