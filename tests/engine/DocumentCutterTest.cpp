/*
 * Runs feed documents through DocumentCutter::Cut and compares the items it returns: title, link,
 * date text and zone offset. Fixtures are read as raw bytes and pass through FeedDocumentFromBody
 * first; the smaller documents are put together in code and go to the cutter directly. A cutter
 * keeps its last date text from item to item and from document to document, so each parameterised
 * case starts with a new one. Many expected values pin down what happens with incomplete feeds,
 * where a missing element is filled from a later or an earlier item.
 */
#include "engine/DocumentCutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FeedBody.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {

// GoogleTest finds this by argument-dependent lookup when it prints a mismatch, so it stands in
// the named namespace and not in the anonymous one below.
void PrintTo(const FeedItem& item, std::ostream* out) {
  *out << "{\"" << item.title << "\", \"" << item.link << "\", \"" << item.pubDateText << "\", "
       << (item.utcOffset ? std::to_string(item.utcOffset->count()) + " min" : "no zone") << "}";
}

namespace {

// No zone and a zone of zero are different results: the first is an empty optional, the second
// means that the date named GMT or +0000.
constexpr std::optional<std::chrono::minutes> kNoZone;
constexpr std::optional<std::chrono::minutes> kUtc = std::chrono::minutes(0);
constexpr std::optional<std::chrono::minutes> kCet = std::chrono::minutes(60);

std::string ReadFixture(const std::string& name) {
  // Opened in binary mode so that line breaks and single-byte Polish letters reach the cutter
  // unchanged.
  std::ifstream file(std::string(TEKVINO_TEST_DATA) + "/feeds/" + name, std::ios::binary);
  // EXPECT, since ASSERT cannot be used in a function that returns a value. For a missing file the
  // test is marked as failed and goes on with an empty text.
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The document as the download hands it over.
std::string Document(const std::string& name) {
  // A body that yields no document becomes an empty text, so a case expecting items fails in its
  // comparison instead of dereferencing an empty optional.
  return FeedDocumentFromBody(ReadFixture(name)).value_or("");
}

// Builds the expected items, numbered from 1 with two digits. The number also serves as the minute
// of the date, so an item paired with a neighbour's link or date would be noticed.
std::vector<FeedItem> NumberedItems(int count) {
  std::vector<FeedItem> items;
  for (int i = 1; i <= count; ++i) {
    char number[12];  // room for any int
    std::snprintf(number, sizeof number, "%02d", i);
    items.push_back({std::string("Wiadomosc numer ") + number,
                     std::string("http://www.example.pl/n/") + number,
                     std::string("17 Mar 2012 00:") + number, kUtc});
  }
  return items;
}

struct FixtureCase {
  const char* behaviour;
  const char* file;
  std::vector<FeedItem> expected;
};

class FixtureFeedTest : public ::testing::TestWithParam<FixtureCase> {};

// The new cutter has no date text from an earlier document, which the rows with an empty or
// carried date depend on.
TEST_P(FixtureFeedTest, CutsTheItemsAFreshCycleReads) {
  DocumentCutter cutter;
  EXPECT_EQ(cutter.Cut(Document(GetParam().file)), GetParam().expected) << GetParam().behaviour;
}

// An element missing from an item is taken from further on in the document, and the item it came
// from is then skipped: the first title in missing_link_date.xml gets the link of item 2. A date
// that is missing to the end of the document is filled from the item before instead, but without
// its offset, as in image_after_items.xml. The remapping for ISO-8859-2 moves bytes such as B1 to
// B9 and B6 to 9C in titles only; B3 and BF are the same in both code pages.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FixtureFeedTest,
    ::testing::Values(
        FixtureCase{
            "a plain UTF-8 feed arrives in Windows-1250, dates cut to their minutes",
            "plain_utf8.xml",
            {{Win1250("Pożar hali magazynowej w Łodzi"),
              "http://www.example.pl/kraj/pozar-lodz,1.html", "10 Jun 2003 04:00", kUtc},
             {Win1250("Sejm przyjął ustawę o ochronie zdrowia"),
              "http://www.example.pl/kraj/sejm,2.html", "05 Mar 2012 14:07", kUtc},
             {Win1250("Źródła: rząd zmieni podatki w 2013 roku"),
              "http://www.example.pl/gospodarka/podatki,3.html", "2011-03-05T10:20", kCet}}},
        FixtureCase{"CDATA titles with typographic quotes, CDATA links with &amp;",
                    "cdata_titles.xml",
                    {{Win1250("Prezydent: \"Nie podpiszę tej ustawy\""),
                      "http://www.example.pl/a/1?x=1&y=2", "14 Mar 2012 09:05", kCet},
                     {"Burza nad Krakowem, zerwane dachy", "http://www.example.pl/a/2",
                      "14 Mar 2012 10:00", kCet}}},
        FixtureCase{
            "a later CDATA title is paired with an earlier plain item's link",
            "mixed_titles.xml",
            {{"Tytul w sekcji CDATA", "http://www.example.pl/m/1", "14 Mar 2012 08:00", kUtc},
             {"Tytul w sekcji CDATA", "http://www.example.pl/m/2", "14 Mar 2012 09:00", kUtc}}},
        FixtureCase{
            "title replacements in their order, &amp; in links",
            "replacements.xml",
            {{"Firma \"Kowalski\" i syn", "http://www.example.pl/r/1?a=1&b=2&c=3",
              "15 Mar 2012 08:00", kUtc},
             {"Podwojnie \"zakodowany&quot; tytul", "http://www.example.pl/r/2",
              "15 Mar 2012 08:01", kUtc},
             {"Tom & Jerry & spolka z o.o.", "http://www.example.pl/r/3", "15 Mar 2012 08:02",
              kUtc},
             {"Pierwsza liniadruga linia& i dalej", "http://www.example.pl/r/4",
              "15 Mar 2012 08:03", kUtc},
             {"Tytul w dwoch  liniach", "http://www.example.pl/r/5", "15 Mar 2012 08:04", kUtc}}},
        FixtureCase{
            "items without link or date take the next item's, which is skipped; a short "
            "link ends only its own pass",
            "missing_link_date.xml",
            {{"Pierwszy bez linku i daty", "http://www.example.pl/s/2", "16 Mar 2012 12:00", kUtc},
             {"Trzeci z linkiem, bez daty", "http://www.example.pl/s/3", "16 Mar 2012 13:00", kUtc},
             {"Szosty z pelnymi danymi", "http://www.example.pl/s/6", "16 Mar 2012 15:00", kUtc}}},
        FixtureCase{"of sixty items the first forty are read", "sixty_items.xml",
                    NumberedItems(40)},
        FixtureCase{
            "a title of five characters ends the feed",
            "short_title.xml",
            {{"Pierwsza wiadomosc dnia", "http://www.example.pl/t/1", "18 Mar 2012 08:00", kUtc},
             {"Druga wiadomosc dnia", "http://www.example.pl/t/2", "18 Mar 2012 09:00", kUtc}}},
        FixtureCase{"ISO-8859-2 titles are remapped, links and dates are not",
                    "iso_8859_2.xml",
                    {{"\xA5\x8C\x8F \xB9\x9C\x9F i \xB3\xBF", "http://www.example.pl/\xB1\xB6\xBC",
                      "\xB6roda 19 mar 2012 08:00", kNoZone}}},
        FixtureCase{"a Windows-1250 document is not remapped",
                    "windows_1250.xml",
                    {{"\xA1\xA6\xAC \xB1\xB6\xBC i \xB3\xBF", "http://www.example.pl/\xB1\xB6\xBC",
                      "\xB6roda 19 mar 2012 08:00", kNoZone}}},
        FixtureCase{
            "the channel's title and link after the last item make one more item",
            "image_after_items.xml",
            {{"Jedyna wiadomosc kanalu", "http://www.example.pl/i/1", "19 Mar 2012 08:00", kUtc},
             {"Logo Wiadomosci Przykladowych", "http://www.example.pl/", "19 Mar 2012 08:00",
              kNoZone}}},
        FixtureCase{"an item without a date and nothing before it has an empty date text",
                    "no_date.xml",
                    {{"Wiadomosc bez daty publikacji", "http://www.example.org/d/1", "", kNoZone}}},
        FixtureCase{"Atom entries have no link text and give nothing", "atom.xml", {}}));

// The order of the two calls is the point: the first leaves the date of its last item in the
// cutter, and the second document has no date of its own. Only the text is carried over; the
// +01:00 that belonged to it is not, so the offset is empty.
TEST(DocumentCutterTest, CarriesTheDateTextIntoTheNextDocument) {
  DocumentCutter cutter;
  cutter.Cut(Document("plain_utf8.xml"));
  const std::vector<FeedItem> items = cutter.Cut(Document("no_date.xml"));
  // ASSERT, because the lines below index the vector.
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0].pubDateText, "2011-03-05T10:20");
  EXPECT_EQ(items[0].utcOffset, kNoZone);
}

// Builds a feed whose second item is the one under test. The first item supplies a known date,
// which becomes visible in the second if that one has no usable date. The channel title stands
// before the first item and gives no item itself.
std::string OneItemAfterAnother(std::string_view firstDate, std::string_view link,
                                std::string_view date) {
  std::string document = "<rss><channel><title>Kanal</title>";
  document += "<item><title>Pierwsza wiadomosc</title><link>http://example.pl/first</link>";
  document += "<pubDate>" + std::string(firstDate) + "</pubDate></item>";
  document += "<item><title>Druga wiadomosc</title><link>" + std::string(link) + "</link>";
  document += "<pubDate>" + std::string(date) + "</pubDate></item></channel></rss>";
  return document;
}

struct DateCase {
  const char* pubDate;
  const char* expected;
  std::optional<std::chrono::minutes> utcOffset;
};

class DateCutTest : public ::testing::TestWithParam<DateCase> {};

// The first item always leaves "10 Jun 2003 04:00" behind, so a row expecting that text with no
// zone shows that the second date was not used and the earlier one stayed.
TEST_P(DateCutTest, KeepsTheDateFromAfterTheCommaToTheMinutes) {
  DocumentCutter cutter;
  const auto items = cutter.Cut(OneItemAfterAnother(
      "Tue, 10 Jun 2003 04:00:00 GMT", "http://example.pl/second", GetParam().pubDate));
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[1].pubDateText, GetParam().expected) << GetParam().pubDate;
  EXPECT_EQ(items[1].utcOffset, GetParam().utcOffset) << GetParam().pubDate;
}

// The text is cut two digits after the first colon: "14:07:00" keeps "14:07". With one minute
// digit, or no text at all, the previous date stays. "2012-03-05" has no colon and is cut to its
// first two characters. The offset is read separately from what follows the time, so it is found
// even though the date text no longer contains it.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateCutTest,
    ::testing::Values(DateCase{"Tue, 10 Jun 2003 04:00:00 GMT", "10 Jun 2003 04:00", kUtc},
                      DateCase{"Mon, 05 Mar 2012 14:07:00 +0000", "05 Mar 2012 14:07", kUtc},
                      DateCase{"Mon, 05 Mar 2012 23:59:59 +0000", "05 Mar 2012 23:59", kUtc},
                      DateCase{"2011-03-05T10:20:30+01:00", "2011-03-05T10:20", kCet},
                      DateCase{"Mon 05 Mar 2012 14:07:00", "Mon 05 Mar 2012 14:07", kNoZone},
                      DateCase{"05 Mar 2012 14:0", "10 Jun 2003 04:00", kNoZone},
                      DateCase{"", "10 Jun 2003 04:00", kNoZone},
                      DateCase{"2012-03-05", "20", kNoZone},
                      DateCase{"10 Jun 2003 04:00:00, GMT", "", kNoZone},
                      DateCase{"Sat, 01 Jan 2000 00:00:00 GMT", "01 Jan 2000 00:00", kUtc}));

struct LinkCase {
  const char* behaviour;
  const char* link;
  const char* expected;  // nullptr: the item is not handed on
};

class LinkCutTest : public ::testing::TestWithParam<LinkCase> {};

// The date is the same for both items because only the link matters here.
TEST_P(LinkCutTest, CutsTheLinkOrEndsThePass) {
  DocumentCutter cutter;
  const auto items = cutter.Cut(
      OneItemAfterAnother("Tue, 10 Jun 2003 04:00:00 GMT", GetParam().link, "Tue, 10 Jun 2003"));
  // Looks the item up by title instead of by position, since a link that is too short means that
  // the item is absent from the result.
  const auto second = std::ranges::find(items, std::string("Druga wiadomosc"), &FeedItem::title);
  if (GetParam().expected == nullptr) {
    EXPECT_EQ(second, items.end()) << GetParam().behaviour;
  } else {
    ASSERT_NE(second, items.end()) << GetParam().behaviour;
    EXPECT_EQ(second->link, GetParam().expected) << GetParam().behaviour;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkCutTest,
    ::testing::Values(
        LinkCase{"fifteen characters are enough", "http://a.pl/123", "http://a.pl/123"},
        LinkCase{"fourteen characters end the pass", "http://a.pl/12", nullptr},
        LinkCase{"CDATA markers are removed", "<![CDATA[http://www.example.pl/x]]>",
                 "http://www.example.pl/x"},
        LinkCase{"the length counts after the CDATA markers are gone", "<![CDATA[http://a.pl/1]]>",
                 nullptr},
        LinkCase{"lower-case cdata is not recognised", "<![cdata[http://www.example.pl/x]]>",
                 "<![cdata[http://www.example.pl/x]]>"},
        LinkCase{"&amp; in any case becomes &", "http://www.example.pl/?a=1&amp;b=2&Amp;c=3",
                 "http://www.example.pl/?a=1&b=2&c=3"},
        LinkCase{"&amp; is decoded once", "http://www.example.pl/?q=&amp;amp;",
                 "http://www.example.pl/?q=&amp;"},
        LinkCase{"blanks around the link stay", "\n  http://www.example.pl/x\n",
                 "\n  http://www.example.pl/x\n"}));

struct TitleCase {
  const char* behaviour;
  // A std::string, because several rows are joined from pieces or contain thousands of repeated
  // characters.
  std::string document;
  std::string expected;
};

class TitleCutTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCutTest, CutsTheTitle) {
  DocumentCutter cutter;
  const auto items = cutter.Cut(GetParam().document);
  // ASSERT on exactly one item, so that the title below belongs to the document's only item and
  // the index is valid.
  ASSERT_EQ(items.size(), 1U) << GetParam().behaviour;
  EXPECT_EQ(items[0].title, GetParam().expected) << GetParam().behaviour;
}

// Completes a title into a full item with a link above the minimum length. It has no closing title
// tag, so each row decides itself whether and where the title ends; the row with the 4096
// characters relies on that.
const std::string kItemTail = "<link>http://www.example.pl/1</link><pubDate>x</pubDate></item>";

// In the first ISO row "iso" starts at character 31, within the 45 that are looked at; in the
// second it starts at character 49 and the bytes stay as they are. The letter c after B1 is
// written as \x63 because a plain c would be read as a further digit of the hex escape. A line
// break of two characters turns into two blanks, as each control character is replaced by itself.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleCutTest,
    ::testing::Values(
        TitleCase{"typographic quote entities stay in a plain title",
                  "<item><title>Cytat &#8222;tak&#8221; w tytule</title>" + kItemTail,
                  "Cytat &#8222;tak&#8221; w tytule"},
        TitleCase{"an ISO declaration in the first 45 characters remaps",
                  "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?><item><title>Zaj\xB1\x63ie "
                  "\xA6wiata</title>" +
                      kItemTail,
                  "Zaj\xB9\x63ie \x8Cwiata"},
        TitleCase{"\"iso\" beyond the first 45 characters does not remap",
                  "<?xml version=\"1.0\"?><rss><channel><description>iso</description>"
                  "<item><title>Zaj\xB1\x63ie \xA6wiata</title>" +
                      kItemTail,
                  "Zaj\xB1\x63ie \xA6wiata"},
        TitleCase{"a document without <item> loses its first five characters",
                  "12345<title>Tytul bez elementu item</title>" + kItemTail,
                  "Tytul bez elementu item"},
        TitleCase{"without <title> the title is read from the seventh character",
                  "<item>abcdefTytul bez znacznika</title>" + kItemTail, "Tytul bez znacznika"},
        TitleCase{"control characters are blanks",
                  "<item><title>Tytul\tz\x01tabulatorem\r\ni nowa linia\x1F</title>" + kItemTail,
                  "Tytul z tabulatorem  i nowa linia "},
        TitleCase{"a title without its end is cut to 4096 characters",
                  "<item><title>" + std::string(10000, 'a') + kItemTail, std::string(4096, 'a')},
        TitleCase{"a CDATA title reaches to the first ]]> of the document",
                  "<item><title><![CDATA[Dlugi tytul ]]> dalej]]></title>" + kItemTail,
                  "Dlugi tytul "}));

TEST(DocumentCutterTest, TakesLinksUpTo64KiBAndNoLonger) {
  const std::string longest = "http://example.pl/" + std::string(64 * 1024 - 18, 'a');
  DocumentCutter cutter;
  auto items = cutter.Cut(OneItemAfterAnother("Tue, 10 Jun 2003", longest, "Tue, 10 Jun 2003"));
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[1].link, longest);
  // One character more and the item is dropped. The check counts titles, so it does not depend on
  // what else the document gives.
  items = cutter.Cut(OneItemAfterAnother("Tue, 10 Jun 2003", longest + "a", "Tue, 10 Jun 2003"));
  EXPECT_EQ(std::ranges::count(items, std::string("Druga wiadomosc"), &FeedItem::title), 0);
}

// A date text that never ends is read from its first kilobyte only.
TEST(DocumentCutterTest, ReadsALongDateFromItsFirstKilobyte) {
  DocumentCutter cutter;
  const auto items =
      cutter.Cut(OneItemAfterAnother("Tue, 10 Jun 2003 04:00:00 GMT", "http://example.pl/second",
                                     std::string(2000, ' ') + "Tue, 10 Jun 2003 04:00"));
  ASSERT_EQ(items.size(), 2U);
  // The comma and the colon lie behind the 2000 blanks and so outside the 1024 characters read.
  // Without a colon the first two characters are kept, here two blanks.
  EXPECT_EQ(items[1].pubDateText, std::string(1024, ' ').substr(0, 2));
}

// Whatever arrives, truncated anywhere, is cut without fault and gives at most 40 items.
TEST(DocumentCutterTest, CutsEveryTruncatedDocument) {
  for (const char* name : {"plain_utf8.xml", "cdata_titles.xml", "mixed_titles.xml",
                           "replacements.xml", "missing_link_date.xml", "short_title.xml",
                           "iso_8859_2.xml", "image_after_items.xml", "atom.xml"}) {
    const std::string document = Document(name);
    // Runs from the empty text up to and including the complete document, so a cut falls inside
    // every tag, entity and CDATA marker once.
    for (std::size_t length = 0; length <= document.size(); ++length) {
      // Made anew for each length, so that a failure can be repeated from the name and length in
      // the message alone.
      DocumentCutter cutter;
      EXPECT_LE(cutter.Cut(document.substr(0, length)).size(), 40U) << name << " " << length;
    }
  }
}

}  // namespace
}  // namespace tekvino
