// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/TestData.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks ReadFeed from the bytes of a body to the items, the failure or the advertised feeds it
// returns. Whole feeds come from files under tests/data and are compared as lines of text made by
// Describe; single rules on titles, links and dates are tried on a one-item RSS document built by
// OneItem. Further tests cover failures, size limits, link resolution, titles in three formats and
// documents cut off at each byte. This address stands for the place the feed came from, and
// relative links resolve against it unless a case brings its own address.
constexpr std::string_view kAddress = "http://www.example.pl/feed";

// "title | link | date text | offset", in UTF-8.
std::string Describe(const FeedItem& item) {
  // The offset is in minutes, and "-" for none differs from "0" for a date written in UTC. The
  // date is the text as cut, not moved to UTC: "2011-03-05T10:20 | 60" is 09:20 UTC. An item
  // without a date leaves two blanks between the bars.
  return Utf8(item.title) + " | " + Utf8(item.link) + " | " + Utf8(item.pubDateText) + " | " +
         (item.utcOffset ? std::to_string(item.utcOffset->count()) : "-");
}

// Keeps the order of the reading and drops all but its items, so a test that cares about the
// failure has to check it separately.
std::vector<std::string> Described(const FeedReading& reading) {
  std::vector<std::string> described;
  for (const FeedItem& item : reading.items) described.push_back(Describe(item));
  return described;
}

std::vector<std::string> NumberedItems(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) {
    char number[12];  // room for any int
    std::snprintf(number, sizeof number, "%02d", i);
    items.push_back(std::string("Wiadomosc numer ") + number + " | http://www.example.pl/n/" +
                    number + " | 17 Mar 2012 00:" + number + " | 0");
  }
  return items;
}

// The two items of each wide-encoding fixture, which names its encoding in the first title.
std::vector<std::string> Utf16Items(const std::string& encoding) {
  // Apart from the encoding named in the first title, the expected text is the same for each
  // fixture, so one that differs points at its decoding. The dash, the low and high quotes and the
  // euro sign all have Windows-1250 codes, so none of them may turn into a question mark.
  return {
      "Zażółć gęślą jaźń — " + encoding + " | http://www.example.pl/w/1 | 10 Jun 2003 04:00 | 0",
      "Drugi wpis: „cytat” i € | http://www.example.pl/w/2 | 10 Jun 2003 05:00 | 60"};
}

struct FixtureCase {
  const char* file;  // under tests/data
  // In the form Describe writes and in feed order. The vectors are compared whole, so an extra,
  // missing or swapped item fails as well.
  std::vector<std::string> items;
};

// Shows the file name alone, which is enough to find the case and spares the long list of items.
void PrintTo(const FixtureCase& test, std::ostream* out) { *out << test.file; }

// The RSS and the Atom suite share this class and its one test, so files of both kinds are held to
// the same outcome.
class FixtureFeedTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureFeedTest, ReadsTheItemsAPersonReadingTheFeedSees) {
  const FeedReading reading = ReadFeed(ReadTestData(GetParam().file), kAddress);
  // Holds for the damaged fixtures too: once items have been read, a later fault in the document
  // is not reported as a failure. EXPECT rather than ASSERT lets the items be compared even when
  // this fails.
  EXPECT_FALSE(reading.failure.has_value());
  EXPECT_EQ(Described(reading), GetParam().items);
}

// The expected list of the numbered feed stops at 40, the most items one reading gives. The two
// single-byte fixtures show how the remapping works: byte B1 is ą in ISO-8859-2 but ± in
// Windows-1250, where ą is B9. A title declared ISO-8859-2 is remapped and reads ą, while its link
// keeps the raw bytes and reads ±¶Ľ. Items that lack a usable title or link are missing from the
// lists, and their neighbours keep their own fields.
INSTANTIATE_TEST_SUITE_P(
    Rss, FixtureFeedTest,
    testing::Values(
        // Well-formed feeds in the usual element order read as they always have.
        FixtureCase{
            "feeds/plain_utf8.xml",
            {"Pożar hali magazynowej w Łodzi | http://www.example.pl/kraj/pozar-lodz,1.html "
             "| 10 Jun 2003 04:00 | 0",
             "Sejm przyjął ustawę o ochronie zdrowia | "
             "http://www.example.pl/kraj/sejm,2.html | 05 Mar 2012 14:07 | 0",
             "Źródła: rząd zmieni podatki w 2013 roku | "
             "http://www.example.pl/gospodarka/podatki,3.html | 2011-03-05T10:20 | 60"}},
        FixtureCase{"feeds/cdata_titles.xml",
                    {"Prezydent: \"Nie podpiszę tej ustawy\" | http://www.example.pl/a/1?x=1&y=2 | "
                     "14 Mar 2012 09:05 | 60",
                     "Burza nad Krakowem, zerwane dachy | http://www.example.pl/a/2 | "
                     "14 Mar 2012 10:00 | 60"}},
        FixtureCase{
            "feeds/replacements.xml",
            {"Firma \"Kowalski\" i syn | http://www.example.pl/r/1?a=1&b=2&c=3 | "
             "15 Mar 2012 08:00 | 0",
             "Podwojnie \"zakodowany&quot; tytul | http://www.example.pl/r/2 | "
             "15 Mar 2012 08:01 | 0",
             "Tom & Jerry & spolka z o.o. | http://www.example.pl/r/3 | 15 Mar 2012 08:02 | 0",
             "Pierwsza liniadruga linia& i dalej | http://www.example.pl/r/4 | "
             "15 Mar 2012 08:03 | 0",
             "Tytul w dwoch  liniach | http://www.example.pl/r/5 | 15 Mar 2012 08:04 | 0"}},
        FixtureCase{"feeds/sixty_items.xml", NumberedItems(40)},
        // ISO-8859-2 titles are remapped, links and dates are not; Windows-1250 is not.
        FixtureCase{"feeds/iso_8859_2.xml",
                    {"ĄŚŹ ąśź i łż | http://www.example.pl/±¶Ľ | ¶roda 19 mar 2012 08:00 | -"}},
        FixtureCase{"feeds/windows_1250.xml",
                    {"ˇ¦¬ ±¶Ľ i łż | http://www.example.pl/±¶Ľ | ¶roda 19 mar 2012 08:00 | -"}},
        // Each item from its own element: a missing field is that item's loss alone.
        FixtureCase{"feeds/mixed_titles.xml",
                    {"Zwykly tytul bez CDATA | http://www.example.pl/m/1 | 14 Mar 2012 08:00 | 0",
                     "Tytul w sekcji CDATA | http://www.example.pl/m/2 | 14 Mar 2012 09:00 | 0"}},
        FixtureCase{
            "feeds/missing_link_date.xml",
            {"Drugi zostaje pominiety | http://www.example.pl/s/2 | 16 Mar 2012 12:00 | 0",
             "Trzeci z linkiem, bez daty | http://www.example.pl/s/3 |  | -",
             "Czwarty zostaje pominiety | http://www.example.pl/s/4 | 16 Mar 2012 13:00 | 0",
             "Szosty z pelnymi danymi | http://www.example.pl/s/6 | 16 Mar 2012 15:00 | 0"}},
        FixtureCase{"feeds/short_title.xml",
                    {"Pierwsza wiadomosc dnia | http://www.example.pl/t/1 | 18 Mar 2012 08:00 | 0",
                     "Druga wiadomosc dnia | http://www.example.pl/t/2 | 18 Mar 2012 09:00 | 0",
                     "Czwarta wiadomosc dnia | http://www.example.pl/t/4 | 18 Mar 2012 11:00 | 0"}},
        FixtureCase{"feeds/short_title_second.xml",
                    {"Pierwsza wiadomosc dnia | http://www.example.pl/k/1 | 18 Mar 2012 08:00 | 0",
                     "Trzecia wiadomosc dnia | http://www.example.pl/k/3 | 18 Mar 2012 10:00 | 0",
                     "Czwarta wiadomosc dnia | http://www.example.pl/k/4 | 18 Mar 2012 11:00 | 0"}},
        FixtureCase{
            "feeds/image_after_items.xml",
            {"Jedyna wiadomosc kanalu | http://www.example.pl/i/1 | 19 Mar 2012 08:00 | 0"}},
        FixtureCase{
            "feeds/channel_image_textinput.xml",
            {"Jedyna wiadomosc kanalu | http://www.example.pl/c/1 | 19 Mar 2012 08:00 | 0"}},
        FixtureCase{"feeds/no_date.xml",
                    {"Wiadomosc bez daty publikacji | http://www.example.org/d/1 |  | -"}},
        FixtureCase{
            "feeds/undated_then_dated.xml",
            {"Wiadomosc bez daty publikacji | http://www.example.pl/u/1 |  | -",
             "Wiadomosc z data publikacji | http://www.example.pl/u/2 | 01 Mar 2024 10:30 | "
             "0"}},
        // guid, pubDate, category, title, description, link; then a link before its title.
        FixtureCase{"feeds/blog_order.xml",
                    {"Pomidory wysiane pod osłoną | https://ogrod.example.pl/2024/03/pomidory/ | "
                     "02 Mar 2024 09:15 | 0",
                     "Kompost po zimie: co dalej | https://ogrod.example.pl/2024/03/kompost/ | "
                     "01 Mar 2024 17:40 | 0",
                     "Trzeci wpis w zwykłym porządku | https://ogrod.example.pl/2024/02/trzeci/ | "
                     "29 Feb 2024 08:00 | 0"}},
        FixtureCase{"feeds/untitled_item.xml",
                    {"Wpis z tytułem po wpisie bez tytułu | https://mikro.example.pl/@ktos/1002 | "
                     "01 Mar 2024 11:00 | 0"}},
        // References and HTML entities, plain and in CDATA; € and ☃ and 😀: "€" has a
        // Windows-1250 code, the others become "?"; line breaks, tabs and escapes are blanks.
        FixtureCase{
            "feeds/references.xml",
            {"Prezydent „podpisał” ustawę o szkołach | http://www.example.pl/r/1?a=1&b=2&c=3 "
             "| 01 Mar 2024 10:00 | 0",
             "Wyniki „na ósmą” – 5 < 7 > 3… | http://www.example.pl/r/2 | 01 Mar 2024 10:01 | "
             "0",
             "Znów €, ? i ? w tytule | http://www.example.pl/r/3 | 01 Mar 2024 10:02 | 0",
             "Pierwsza Druga Trzecia [2J linia | http://www.example.pl/r/4 | "
             "01 Mar 2024 10:03 | 0"}},
        FixtureCase{
            "feeds/dc_date.xml",
            {"Wiadomosc z data dc:date | http://www.example.pl/dc/1 | 2024-03-01T10:20 | 60",
             "Wiadomosc z obiema datami | http://www.example.pl/dc/2 | 01 Mar 2024 10:10 | "
             "0"}},
        FixtureCase{
            "feeds/rss1_prefixed.xml",
            {"Nowa kometa widoczna gołym okiem | https://nauka.example.pl/a/1 | "
             "2024-03-01T09:30 | 0",
             "Zorza polarna nad Pomorzem | https://nauka.example.pl/a/2 | 2024-03-01T08:45 | "
             "60"}},
        // An unescaped "&" and a missing </item>: read as far as it goes.
        FixtureCase{"feeds/broken_rss.xml",
                    {"Ryby & frytki na obiad | http://www.example.pl/b/1?a=1&b=2 | "
                     "01 Mar 2024 10:00 | 0",
                     "Druga po brakujacym zamknieciu | http://www.example.pl/b/2 | "
                     "01 Mar 2024 10:05 | 0"}},
        // Every encoding an XML reader must accept: by byte-order mark or by the first "<".
        FixtureCase{"feeds/utf16le_bom.xml", Utf16Items("UTF-16LE")},
        FixtureCase{"feeds/utf16be_declared.xml", Utf16Items("UTF-16BE")},
        FixtureCase{"feeds/utf32be_bom.xml", Utf16Items("UTF-32BE")},
        FixtureCase{"feeds/utf32le_declared.xml", Utf16Items("UTF-32LE")},
        // Relative links resolve against the feed's address.
        FixtureCase{"feeds/rss_relative_links.xml",
                    {"Względny adres wpisu | http://www.example.pl/wpis/42.html | "
                     "01 Mar 2024 10:00 | 0",
                     "W górę o jeden katalog | http://www.example.pl/inne/43.html | "
                     "01 Mar 2024 10:05 | 0"}},
        // An item without a link takes its guid when that is a permalink to a web address.
        FixtureCase{"feeds/permalink_guids.xml",
                    {"Odcinek pierwszy: początki | https://podcast.example.org/odcinki/1 | "
                     "01 Mar 2024 10:00 | 0",
                     "Odcinek drugi: permalink wprost | http://podcast.example.org/odcinki/2 | "
                     "01 Mar 2024 11:00 | 0",
                     "Odcinek piąty: łącze przed guidem | https://podcast.example.org/odcinki/5 | "
                     "01 Mar 2024 14:00 | 0"}},
        // A day alone stays whole; a year and month, or a year, are cut as ever.
        FixtureCase{"feeds/dc_date_alone.xml",
                    {"Wpis z samym dniem | http://www.example.pl/d/1 | 2003-12-31 | -",
                     "Wpis z rokiem i miesiącem | http://www.example.pl/d/2 | 20 | -",
                     "Wpis z samym rokiem | http://www.example.pl/d/3 | 20 | -"}},
        FixtureCase{"cycle/rdf_news.xml",
                    {"Most na Odrze otwarty po remoncie | "
                     "https://wiadomosci.example.pl/art/101?zrodlo=rss&kanal=1 | "
                     "2024-03-01T11:45 | 60",
                     "Radni: \"Budżet & inwestycje\" przyjęte | "
                     "https://wiadomosci.example.pl/art/102 | 2024-03-01T09:05 | 0"}}));

// Atom entries go through the same test and the same Describe as RSS items. Their dates are ISO
// 8601 and lose their seconds and zone, so text and offset belong together: "2024-03-01T09:15 |
// 60" is 08:15 UTC. The cut and the malformed file must give the entries before the damage and
// report no failure, because something was read.
INSTANTIATE_TEST_SUITE_P(
    Atom, FixtureFeedTest,
    testing::Values(
        // Text, html and xhtml titles; the alternate link over an earlier one, else the first;
        // published over updated; the source's title and date are not the entry's.
        FixtureCase{"cycle/atom_blog.xml",
                    {"Kompilator & ja: wrażenia po tygodniu | "
                     "https://blog.example.pl/2024/03/kompilator?a=1&b=2 | 2024-03-01T10:40 | 0",
                     "Żółta kartka dla \"starego\" kodu | "
                     "https://blog.example.pl/2024/02/zolta-kartka | 2024-03-01T09:15 | 60",
                     "Gęś w rosole & inne przepisy | https://blog.example.pl/media/ges.mp3 | "
                     "2024-03-01T06:05 | 60"}},
        FixtureCase{"cycle/atom_video.xml",
                    {"Tatry zimą — przejście przez Zawrat | "
                     "https://video.example.com/watch?v=abc123 | 2024-03-01T09:50 | 0",
                     "Bieszczady: noc pod gwiazdami | https://video.example.com/watch?v=def456 | "
                     "2024-02-29T21:00 | 0"}},
        FixtureCase{"cycle/atom_releases.xml",
                    {"v2.1.0: faster <entry> reading | "
                     "https://code.example.com/tekst/parser/releases/tag/v2.1.0 | "
                     "2024-03-01T11:20 | 60",
                     "v2.0.9: security fixes | "
                     "https://code.example.com/tekst/parser/releases/tag/v2.0.9 | "
                     "2024-02-20T16:00 | 60"}},
        // issued over modified, modified over created; an escaped title loses its markup.
        FixtureCase{"feeds/atom03.xml",
                    {"Wpis w formacie Atom 0.3 | https://dziennik.example.pl/2024/03/wpis | "
                     "2024-03-01T10:15 | 60",
                     "Drugi wpis, tylko zmieniony | https://dziennik.example.pl/2024/02/drugi | "
                     "2024-03-01T07:00 | 0"}},
        // Cut off inside its third entry: the two before it alert.
        FixtureCase{"feeds/cut_atom.xml",
                    {"Pierwszy wpis przed urwaniem | https://urwany.example.pl/1 | "
                     "2024-03-01T10:00 | 0",
                     "Drugi wpis przed urwaniem | https://urwany.example.pl/2 | 2024-03-01T10:30 | "
                     "0"}},
        // xml:base on the feed, on an entry and on a link; a query alone.
        FixtureCase{"feeds/relative_links.xml",
                    {"Wpis pod adresem względnym | http://blog.example.org/wpisy/news/1 | "
                     "2024-03-01T10:00 | 0",
                     "Wpis z własną podstawą | "
                     "http://inny.example.org/archiwum/2023/stary?id=3&s=2 | 2024-03-01T09:00 | 0",
                     "Łącze z podstawą na sobie | https://cdn.example.org/media/plik.mp3 | "
                     "2024-03-01T08:00 | 0",
                     "Tylko zapytanie i kotwica | http://blog.example.org/wpisy/?id=7#komentarze | "
                     "2024-03-01T07:00 | 0"}},
        // The second entry's title is never closed: its link falls inside the title.
        FixtureCase{"cycle/malformed_atom.xml",
                    {"Pierwszy wpis przed usterką | https://broken.example.pl/1 | "
                     "2024-03-01T10:00 | 0"}}));

struct FailureCase {
  const char* name;
  std::string body;
  // A case names just the members that matter to it. The rest keep the defaults of ReadingFailure
  // and are compared as well, so a web page must not come with a line, a column or a fault text of
  // its own.
  ReadingFailure failure;
};

void PrintTo(const FailureCase& test, std::ostream* out) { *out << test.name; }

class FeedFailureTest : public testing::TestWithParam<FailureCase> {};

// A failure and items exclude each other here: a document that breaks before its first item gives
// a reason, and one that breaks later gives the items it had, as the damaged fixtures above show.
TEST_P(FeedFailureTest, FailsWithItsReasonAndNoItems) {
  const FeedReading reading = ReadFeed(GetParam().body, kAddress);
  EXPECT_TRUE(reading.items.empty());
  // ASSERT stops the test here, since the lines below reach into the optional and that is
  // undefined when it is empty.
  ASSERT_TRUE(reading.failure.has_value());
  // Member by member, so that a failing run tells which one is wrong.
  EXPECT_EQ(reading.failure->kind, GetParam().failure.kind);
  EXPECT_EQ(reading.failure->line, GetParam().failure.line);
  EXPECT_EQ(reading.failure->column, GetParam().failure.column);
  EXPECT_EQ(reading.failure->fault, GetParam().failure.fault);
}

using Kind = ReadingFailure::Kind;

// Lines and columns count from 1, and columns count characters. In the broken title, <title> takes
// columns 1 to 7 and "Kanał" 8 to 12, so the wrong end tag starts at 13; counted in UTF-8 bytes it
// would be 14, as ł takes two. A document that ends too early is reported one past its last
// character: 42 for the feed tag, 7 for <entry>, 7 for <title> and 11 for the text make 67, hence
// 68. "<rss/>" fails earlier, with six characters where ten are needed.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedFailureTest,
    testing::Values(
        FailureCase{"TooShort", "<rss/>", {.kind = Kind::kNotAFeed}},
        FailureCase{"WebPage",
                    "<!DOCTYPE html><html><head><title>Strona</title></head></html>",
                    {.kind = Kind::kWebPage}},
        FailureCase{"BrokenBeforeItsFirstItem",
                    "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n<title>Kanał</tytul>\n</feed>",
                    {.kind = Kind::kMalformedXml,
                     .line = 2,
                     .column = 13,
                     .fault = "</tytul> closes no open element"}},
        FailureCase{"CutOffBeforeItsFirstEntry",
                    "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>Ucięty wpis",
                    {.kind = Kind::kMalformedXml,
                     .line = 1,
                     .column = 68,
                     .fault = "the document ends inside <title>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty list of items is thus no sign of an error by itself. Callers have to look at the
// failure to tell a quiet channel from a document that could not be read.
TEST(FeedReaderTest, AWellFormedDocumentWithoutItemsIsNoFailure) {
  const FeedReading reading =
      ReadFeed("<rss><channel><title>Pusty kanał</title></channel></rss>", kAddress);
  EXPECT_TRUE(reading.items.empty());
  EXPECT_FALSE(reading.failure.has_value());
}

// The html root is enough to make it a web page, as there is no DOCTYPE here. The advertised
// address has its &amp; decoded but stays relative, unlike the link of an item, so whoever uses it
// must still resolve it against the address of the page.
TEST(FeedReaderTest, AWebPageNamesTheFeedsItAdvertises) {
  const FeedReading reading = ReadFeed(
      "<html><head><link rel=\"alternate\" type=\"application/rss+xml\" href=\"/rss?a=1&amp;b=2\">"
      "</head></html>",
      kAddress);
  EXPECT_TRUE(reading.IsWebPage());
  EXPECT_EQ(reading.advertisedFeeds, std::vector<std::string>{"/rss?a=1&b=2"});
}

// The children go in as markup, without escaping, so a case can pass CDATA, references or a
// missing end tag. The document declares no encoding, has no xml:base and no channel title, so
// what a test sees comes from those children alone.
std::string OneItem(const std::string& children) {
  return "<rss><channel><item>" + children + "</item></channel></rss>";
}

struct ItemCase {
  const char* behaviour;
  std::string children;   // of the one item
  // One line as Describe writes it. A null pointer stands for a dropped item, which is not the
  // same as an item with blank fields.
  const char* described;  // nullptr: no item
};

void PrintTo(const ItemCase& test, std::ostream* out) { *out << test.behaviour; }

class ItemFieldTest : public testing::TestWithParam<ItemCase> {};

TEST_P(ItemFieldTest, ReadsTheItemFromItsOwnFields) {
  // The cases are written in UTF-8 and converted first, so ReadFeed gets single-byte text with no
  // declaration. The tags are ASCII and come through the conversion unchanged.
  const std::vector<std::string> described =
      Described(ReadFeed(Win1250(OneItem(GetParam().children)), kAddress));
  if (GetParam().described == nullptr) {
    // The text after << is evaluated just when the check fails, and then there is a first element,
    // so front() does not touch an empty vector.
    EXPECT_TRUE(described.empty()) << described.front();
  } else {
    EXPECT_EQ(described, std::vector<std::string>{GetParam().described});
  }
}

// This title and the link below are long enough to make an item by themselves. A case that
// replaces one of them therefore stands or falls by the field it writes.
const std::string kTitle = "<title>Tytul wiadomosci</title>";
const std::string kLink = "<link>http://example.pl/link/1</link>";

INSTANTIATE_TEST_SUITE_P(
    Fields, ItemFieldTest,
    testing::Values(
        ItemCase{"fifteen characters are a link", kTitle + "<link>http://a.pl/123</link>",
                 "Tytul wiadomosci | http://a.pl/123 |  | -"},
        ItemCase{"fourteen characters are none", kTitle + "<link>http://a.pl/12</link>", nullptr},
        ItemCase{"nine characters are no title", "<title>Za krótk</title>" + kLink, nullptr},
        ItemCase{"no title", kLink, nullptr},
        ItemCase{"CDATA markers leave a link",
                 kTitle + "<link><![CDATA[http://a.pl/x/y/z]]></link>",
                 "Tytul wiadomosci | http://a.pl/x/y/z |  | -"},
        ItemCase{"the length counts without CDATA markers",
                 kTitle + "<link><![CDATA[http://a.pl/1]]></link>", nullptr},
        ItemCase{"blanks around a link go", kTitle + "<link>\n  http://a.pl/x/y/z\n</link>",
                 "Tytul wiadomosci | http://a.pl/x/y/z |  | -"},
        ItemCase{"&amp; is decoded once in a link",
                 kTitle + "<link>http://example.pl/?q=&amp;amp;</link>",
                 "Tytul wiadomosci | http://example.pl/?q=&amp; |  | -"},
        ItemCase{"a path is made absolute against the feed", kTitle + "<link>/kraj/1</link>",
                 "Tytul wiadomosci | http://www.example.pl/kraj/1 |  | -"},
        ItemCase{"a link without scheme takes the feed's",
                 kTitle + "<link>//cdn.example.pl/1</link>",
                 "Tytul wiadomosci | http://cdn.example.pl/1 |  | -"},
        ItemCase{"a title with attributes", "<title type=\"text\">Tytul wiadomosci</title>" + kLink,
                 "Tytul wiadomosci | http://example.pl/link/1 |  | -"},
        ItemCase{
            "the first of each field counts",
            kTitle + "<title>Drugi tytul wiadomosci</title>" + kLink +
                "<link>http://example.pl/link/2</link><pubDate>Fri, 01 Mar 2024 10:00</pubDate>"
                "<pubDate>Sat, 02 Mar 2024 10:00</pubDate>",
            "Tytul wiadomosci | http://example.pl/link/1 | 01 Mar 2024 10:00 | -"},
        ItemCase{"an Atom link in an RSS item is no link",
                 kTitle + "<atom:link href=\"http://example.pl/self/1\" rel=\"self\"/>", nullptr},
        ItemCase{"typographic quote references in a plain title are decoded",
                 "<title>Cytat &#8222;tak&#8221; w tytule</title>" + kLink,
                 "Cytat „tak” w tytule | http://example.pl/link/1 |  | -"},
        ItemCase{"a CDATA title ends at its section's end",
                 "<title><![CDATA[Dlugi tytul ]]> dalej</title>" + kLink,
                 "Dlugi tytul  dalej | http://example.pl/link/1 |  | -"},
        ItemCase{"a title without its end tag ends with its item", "<title>Tytul bez konca" + kLink,
                 nullptr},
        ItemCase{"an unusable date is named whole",
                 kTitle + kLink + "<pubDate>05 Mar 2012 14:0</pubDate>",
                 "Tytul wiadomosci | http://example.pl/link/1 | 05 Mar 2012 14:0 | -"},
        ItemCase{"a blank date is no date", kTitle + kLink + "<pubDate>  \n </pubDate>",
                 "Tytul wiadomosci | http://example.pl/link/1 |  | -"}));

// The two limits act differently. A title over its limit is cut and the item stays, while a link
// over its limit is not shortened, since a cut address would lead elsewhere; the item is dropped
// instead.
TEST(FeedReaderTest, TitlesUpTo4096CharactersAndLinksUpTo64KiB) {
  const std::string longest = "http://example.pl/" + std::string(64 * 1024 - 18, 'a');
  const std::string title(5000, 'x');
  FeedReading reading =
      ReadFeed(OneItem("<title>" + title + "</title><link>" + longest + "</link>"), kAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  EXPECT_EQ(reading.items[0].title, title.substr(0, 4096));
  EXPECT_EQ(reading.items[0].link, longest);
  // One more character makes 65,537, and the item is gone although its title is fine.
  reading = ReadFeed(OneItem(kTitle + "<link>" + longest + "a</link>"), kAddress);
  EXPECT_TRUE(reading.items.empty());
}

TEST(FeedReaderTest, ADateIsReadFromItsFirstKilobyte) {
  // The 1020 blanks and the four characters of "Tue," fill the first 1024 bytes exactly, so the
  // day, month and time lie beyond what is read. The leading blanks count toward the kilobyte even
  // though they are trimmed from the result.
  const FeedReading reading =
      ReadFeed(OneItem(kTitle + kLink + "<pubDate>" + std::string(1020, ' ') +
                       "Tue, 10 Jun 2003 04:00" + "</pubDate>"),
               kAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  EXPECT_EQ(reading.items[0].pubDateText, "Tue,");
}

struct DateCutCase {
  const char* pubDate;
  const char* expected;
  // Minutes east of UTC. No value means that no zone was read, whereas 0 stands for GMT, +0000 and
  // -0000.
  std::optional<int> utcOffset;
};

void PrintTo(const DateCutCase& test, std::ostream* out) { *out << test.pubDate; }

class DateCutTest : public testing::TestWithParam<DateCutCase> {};

// Title and link are the same sound ones each time, so the item is there whatever the date looks
// like, and the date alone is under test.
TEST_P(DateCutTest, KeepsTheDateFromAfterTheCommaToTheMinutes) {
  const FeedReading reading =
      ReadFeed(OneItem(kTitle + kLink + "<pubDate>" + GetParam().pubDate + "</pubDate>"), kAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  EXPECT_EQ(reading.items[0].pubDateText, GetParam().expected);
  const auto offset = reading.items[0].utcOffset;
  // Turned into an optional of int, so that a missing offset is compared as missing and is not
  // mistaken for 0.
  EXPECT_EQ(offset ? std::optional<int>(static_cast<int>(offset->count())) : std::nullopt,
            GetParam().utcOffset);
}

// In "Tue, 10 Jun 2003 04:00:00 GMT" the text up to the comma goes, then the seconds and the zone,
// which leaves "10 Jun 2003 04:00" and an offset of 0. Without a comma the weekday stays. Runs of
// blanks, tabs and line breaks count as one blank, so a date spread over lines reads the same. A
// comma after the time leaves the text whole and its zone unread. A day alone stays whole too, but
// "2012-03" is cut to "20".
INSTANTIATE_TEST_SUITE_P(
    Dates, DateCutTest,
    testing::Values(
        DateCutCase{"Tue, 10 Jun 2003 04:00:00 GMT", "10 Jun 2003 04:00", 0},
        DateCutCase{"Mon, 05 Mar 2012 14:07:00 +0000", "05 Mar 2012 14:07", 0},
        DateCutCase{"2011-03-05T10:20:30+01:00", "2011-03-05T10:20", 60},
        DateCutCase{"Mon 05 Mar 2012 14:07:00", "Mon 05 Mar 2012 14:07", std::nullopt},
        DateCutCase{"Thu,  5 Apr 2012 10:00:00 GMT", "5 Apr 2012 10:00", 0},
        DateCutCase{"Fri,24 Nov 2023 18:28:36 -0000", "24 Nov 2023 18:28", 0},
        DateCutCase{"\n  Fri, 24 Nov 2023\t 18:28:36\n  GMT\n", "24 Nov 2023 18:28", 0},
        DateCutCase{"<![CDATA[Fri, 24 Nov 2023 18:28:36 GMT]]>", "24 Nov 2023 18:28", 0},
        DateCutCase{"2012-03-05", "2012-03-05", std::nullopt},
        DateCutCase{"2012-03", "20", std::nullopt},
        DateCutCase{"10 Jun 2003 04:00:00, GMT", "10 Jun 2003 04:00:00, GMT", std::nullopt},
        DateCutCase{"Fri, 01 Mar 2024 10:00", "01 Mar 2024 10:00", std::nullopt}));

// Whatever part of it is kept to be read, a date is told as the feed wrote it.
TEST(FeedReaderTest, KeepsTheWholeDateAsWritten) {
  const FeedReading reading = ReadFeed(
      OneItem(kTitle + kLink + "<pubDate>\n Tue, 10 Juni 2003 04:00:00 GMT </pubDate>"), kAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  // Cutting goes by the shape of the text and does not check the month, so "Juni" comes through.
  EXPECT_EQ(reading.items[0].pubDateText, "10 Juni 2003 04:00");
  // The written form loses the blanks at its ends and nothing else: weekday, seconds and zone are
  // still there.
  EXPECT_EQ(reading.items[0].writtenDate, "Tue, 10 Juni 2003 04:00:00 GMT");
}

// Each case brings its own feed address, because the directory, the depth and the query of that
// address decide what a relative link becomes.
struct AddressCase {
  const char* behaviour;
  const char* feedAddress;  // after any redirect
  std::string children;
  const char* link;  // nullptr: no item
};

void PrintTo(const AddressCase& test, std::ostream* out) { *out << test.behaviour; }

class ItemAddressTest : public testing::TestWithParam<AddressCase> {};

// The children are plain ASCII here, so they need no conversion, and the link is compared directly
// rather than through Describe.
TEST_P(ItemAddressTest, ResolvesTheLinkAsABrowserWould) {
  const FeedReading reading = ReadFeed(OneItem(GetParam().children), GetParam().feedAddress);
  if (GetParam().link == nullptr) {
    // As in the field test, front() runs just when an item is there against expectation.
    EXPECT_TRUE(reading.items.empty()) << reading.items.front().link;
  } else {
    ASSERT_EQ(reading.items.size(), 1U);
    EXPECT_EQ(reading.items[0].link, GetParam().link);
  }
}

// For "./../../x/./y/../z" the base directory is /a/b/c/: two parents lead to /a/, x is entered, y
// is entered and left again, and z gives /a/x/z. Parents beyond the root have no effect. A full
// address is not tidied, so its capitals and dots stay. An empty link would resolve to the feed
// itself, so it is ruled out as a link. The relative guid has 18 characters, so it is refused for
// not being a web address and not for its length; a first guid that is no permalink also blocks
// the second.
INSTANTIATE_TEST_SUITE_P(
    Links, ItemAddressTest,
    testing::Values(
        AddressCase{"a relative path against the address the feed came from",
                    "https://nowy.example.org/kanal/rss.xml", kTitle + "<link>news/1</link>",
                    "https://nowy.example.org/kanal/news/1"},
        AddressCase{"dot segments go", "http://example.org/a/b/c/rss",
                    kTitle + "<link>./../../x/./y/../z</link>", "http://example.org/a/x/z"},
        AddressCase{"more parents than there are stop at the root", "http://example.org/a/rss",
                    kTitle + "<link>../../../news/1</link>", "http://example.org/news/1"},
        AddressCase{"a query alone keeps the path", "http://example.org/list?page=2",
                    kTitle + "<link>?id=3</link>", "http://example.org/list?id=3"},
        AddressCase{"a full address stands as written", "http://example.org/rss",
                    kTitle + "<link>HTTP://Example.org/a/../b</link>", "HTTP://Example.org/a/../b"},
        AddressCase{"xml:base on the link", "http://example.org/rss",
                    kTitle + "<link xml:base=\"https://cdn.example.org/m/\">plik.mp3</link>",
                    "https://cdn.example.org/m/plik.mp3"},
        AddressCase{"a relative xml:base resolves against the feed", "http://example.org/k/rss",
                    kTitle + "<link xml:base=\"archiwum/\">1.html</link>",
                    "http://example.org/k/archiwum/1.html"},
        AddressCase{"an empty link is still no link", "http://example.org/rss",
                    kTitle + "<link></link>", nullptr},
        AddressCase{"a blank link gives way to a permalink guid", "http://example.org/rss",
                    kTitle + "<link> </link><guid>http://example.org/guid/1</guid>",
                    "http://example.org/guid/1"},
        AddressCase{"a relative guid is no permalink", "http://example.org/rss",
                    kTitle + "<guid>news/1/long/enough</guid>", nullptr},
        AddressCase{"only the first guid counts", "http://example.org/rss",
                    kTitle + "<guid isPermaLink=\"false\">x</guid>"
                             "<guid>http://example.org/guid/2</guid>",
                    nullptr}));

// Each title written into an RSS 2.0 title, an RSS 1.0 title and an Atom text title.
class TitleInEveryFormatTest : public testing::TestWithParam<const char*> {};

// The three readings are compared with each other and not with a fixed text, so this shows that
// the formats agree. What the text itself should be is held by the fixture and field tests above.
TEST_P(TitleInEveryFormatTest, ReadsTheSame) {
  // Converted once, before it is put into the three documents, so that they carry the same bytes
  // and a difference can come just from the way each format is read.
  const std::string written = Win1250(GetParam());
  const std::string link = "http://example.pl/same/1";
  const FeedReading rss =
      ReadFeed(OneItem("<title>" + written + "</title><link>" + link + "</link>"), kAddress);
  // Atom carries the address in the href attribute, where RSS has it as the text of the element.
  const FeedReading atom =
      ReadFeed("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>" + written +
                   "</title><link href=\"" + link + "\"/></entry></feed>",
               kAddress);
  // The RSS 1.0 item stands directly under the root, without a channel around it, and is told by
  // its namespace and not by a prefix.
  const FeedReading rdf = ReadFeed(
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
      "xmlns=\"http://purl.org/rss/1.0/\"><item rdf:about=\"" +
          link + "\"><title>" + written + "</title><link>" + link + "</link></item></rdf:RDF>",
      kAddress);
  // The sizes are asserted first because the comparisons index the first item of each reading.
  ASSERT_EQ(rss.items.size(), 1U);
  ASSERT_EQ(atom.items.size(), 1U);
  ASSERT_EQ(rdf.items.size(), 1U);
  // Shown as UTF-8, so that a failing run prints readable letters instead of Windows-1250 bytes.
  EXPECT_EQ(Utf8(atom.items[0].title), Utf8(rss.items[0].title));
  EXPECT_EQ(Utf8(rdf.items[0].title), Utf8(rss.items[0].title));
}

// These are pieces of markup, not finished titles: references are still to be decoded, and the tab
// and the line break are real control characters. A new text must still be long enough for a title
// after decoding, as a short one drops the item and the test stops at its size checks.
INSTANTIATE_TEST_SUITE_P(
    WrittenTitles, TitleInEveryFormatTest,
    testing::Values("Zażółć gęślą jaźń w Łodzi", "Ryby &amp; frytki na obiad",
                    "Cytat &quot;na żywo&quot; z sali", "Podwójnie &amp;quot;ucieczki&amp;quot;",
                    "Dwa &amp;amp; razy", "Mniejsze &lt;b&gt; znaki", "Apostrof &apos;tu&apos;",
                    "Linia[br]druga linia", "Tabulator\tnowa\r\nlinia",
                    "Wielokropek&#8230; na końcu",
                    "<![CDATA[Surowe & \"cytaty\" &#8221;typograficzne&#8222;]]>"));

// Whatever arrives, cut off anywhere, is read without fault and gives at most 40 items.
TEST(FeedReaderTest, ReadsEveryTruncatedDocument) {
  // The files cover RSS 2.0, RSS 1.0 and both versions of Atom, since a cut can fall into a
  // construct that just one of them has.
  for (const char* name : {"feeds/plain_utf8.xml", "feeds/blog_order.xml", "feeds/references.xml",
                           "feeds/rss1_prefixed.xml", "feeds/atom03.xml", "cycle/atom_blog.xml"}) {
    const std::string document = ReadTestData(name);
    // Runs from the empty body to the whole document, both included. The cut is made at each byte,
    // so it also falls inside tags, references and letters of several bytes. Each step reads the
    // document again from its start, so the time grows with the square of the file size; keep the
    // files added here small.
    for (std::size_t length = 0; length <= document.size(); ++length) {
      const FeedReading reading = ReadFeed(document.substr(0, length), kAddress);
      // The count is all that is checked, because whether a cut document gives items or a failure
      // depends on where the cut falls. A crash or an endless loop would show in the run itself.
      EXPECT_LE(reading.items.size(), 40U) << name << " " << length;
    }
  }
}

}  // namespace
}  // namespace tekvino
