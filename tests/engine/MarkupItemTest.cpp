/*
 * Checks how a title, a link and a date found in markup become a feed item, and how tags are taken
 * out of a piece of markup. The title tests put the same written text through ItemFromMarkup and
 * through DocumentCutter as a small RSS document, then compare the two titles, so the RSS cutter
 * sets the expected result. Dates, links and lengths are checked against fixed values, with an
 * empty result standing for a refused item. WithoutTags is tested apart, on text alone.
 */
#include "engine/MarkupItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "engine/DocumentCutter.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

using std::chrono::minutes;

// Used wherever the link is not what is tested, so it has to be one that gives an item.
const std::string kLink = "http://example.pl/markup/1";

// What the RSS cutter makes of the same title text, written the same way.
std::string RssTitle(const std::string& written, bool isIso = false) {
  // The cutter gets the encoding from the XML declaration, while ItemFromMarkup is told it by a
  // flag; isIso keeps the two in step.
  const std::string declaration =
      isIso ? "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>" : "<?xml version=\"1.0\"?>";
  const std::vector<FeedItem> items = DocumentCutter().Cut(
      declaration + "<rss><channel><item><title>" + written + "</title><link>" + kLink +
      "</link><pubDate>Fri, 01 Mar 2024 " + "10:00:00 GMT</pubDate></item></channel></rss>");
  // A refused title gives a readable text here instead of a read from an empty vector.
  return items.empty() ? "(no item)" : items.front().title;
}

// The RSS helper's counterpart: it has the same link and the same moment, so just the way the
// title is read can differ.
std::string MarkupTitle(const std::string& written, bool isIso = false) {
  const std::optional<FeedItem> item =
      ItemFromMarkup({written, kLink, "2024-03-01T10:00:00Z"}, isIso);
  return item ? item->title : "(no item)";
}

class TitleAsInRssTest : public testing::TestWithParam<const char*> {};

// The title is converted to Windows-1250 once and the same bytes go both ways; a failure prints
// the UTF-8 original.
TEST_P(TitleAsInRssTest, ReadsAsTheSameRssTitle) {
  const std::string written = Win1250(GetParam());
  EXPECT_EQ(MarkupTitle(written), RssTitle(written)) << GetParam();
}

// No expected titles are written out, as the RSS result is the reference. The rows cover what can
// be read in more than one way: entities escaped once and twice, CDATA, line breaks, tabs and
// leading spaces.
INSTANTIATE_TEST_SUITE_P(
    WrittenTitles, TitleAsInRssTest,
    testing::Values("Zwykły tytuł wiadomości", "Ryby &amp; frytki na obiad",
                    "Cytat &quot;na żywo&quot; z sali", "Podwójnie &amp;quot;ucieczki&amp;quot;",
                    "Dwa &amp;amp; razy", "Bez&nbsp;przerwy w tytule", "Mniejsze &lt;b&gt; znaki",
                    "Apostrof &apos;tu&apos; i ' tam", "Linia[br]druga linia",
                    "Wielokropek&#8230; na końcu", "Tabulator\tnowa\nlinia\rpowrót",
                    "<![CDATA[Surowe & \"cytaty\" &amp; &#8221;typograficzne&#8222;]]>",
                    "          dziesięć spacji"));

// The two encodings disagree on some Polish letters: ą is 0xb1 in ISO-8859-2 but 0xb9 in
// Windows-1250, while ć is 0xe6 in both. Without the flag such bytes would be taken for other
// characters.
TEST(MarkupItemTest, IsoTitlesRemappedAsInRss) {
  const std::string written = "\xa1\xb6 i \xac\xbc: \xb1\xe6";  // ISO-8859-2 letters
  EXPECT_EQ(MarkupTitle(written, true), RssTitle(written, true));
}

// Of 5000 characters 4096 remain. The second check ties that limit to the RSS one, so changing it
// on one side alone fails.
TEST(MarkupItemTest, TitleCappedAtTheRssLimit) {
  const std::string written(5000, 'x');
  EXPECT_EQ(MarkupTitle(written).size(), 4096U);
  EXPECT_EQ(MarkupTitle(written), RssTitle(written));
}

// An offset of zero and no offset are different results: the first means the text names UTC or
// GMT, the second that it names no zone.
struct DateCase {
  const char* date;
  const char* pubDateText;
  std::optional<minutes> utcOffset;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// raw bytes.
void PrintTo(const DateCase& test, std::ostream* out) { *out << test.date; }

class MarkupDateTest : public testing::TestWithParam<DateCase> {};

// The title and link are long enough to be accepted, which leaves the date as the thing tested.
// The assertion must come first, since the lines after it read the item.
TEST_P(MarkupDateTest, CutAtTheMinutesWithTheZoneOfTheWholeText) {
  const std::optional<FeedItem> item =
      ItemFromMarkup({"Tytuł wystarczająco długi", kLink, GetParam().date}, false);
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->pubDateText, GetParam().pubDateText);
  EXPECT_EQ(item->utcOffset, GetParam().utcOffset);
}

// For "2024-03-01T09:15:30+01:00" the text ends at 09:15 and the offset is still 60, so the zone
// is read before the seconds and the rest are cut away. The time stays as written and is not moved
// to UTC. An empty date still gives an item.
INSTANTIATE_TEST_SUITE_P(
    Dates, MarkupDateTest,
    testing::Values(DateCase{"2024-03-01T10:40:00Z", "2024-03-01T10:40", minutes(0)},
                    DateCase{"2024-03-01T09:15:30+01:00", "2024-03-01T09:15", minutes(60)},
                    DateCase{"2024-03-01T06:05:00.250-05:00", "2024-03-01T06:05", minutes(-300)},
                    DateCase{"2024-03-01T06:05:00", "2024-03-01T06:05", std::nullopt},
                    DateCase{"Fri, 01 Mar 2024 10:00:00 GMT", "01 Mar 2024 10:00", minutes(0)},
                    DateCase{"", "", std::nullopt}));

// Converted first, so that ó is one byte and the title measures 9 bytes rather than 10.
TEST(MarkupItemTest, ShortTitleGivesNoItem) {
  EXPECT_FALSE(ItemFromMarkup({Win1250("Za krótki"), kLink, ""}, false).has_value());
}

TEST(MarkupItemTest, ShortLinkGivesNoItem) {
  EXPECT_FALSE(ItemFromMarkup({"Tytuł wystarczająco długi", "http://a.pl/", ""}, false));
}

// The link is 18 + 65536 = 65554 characters long, and it is refused as a whole, not cut as a title
// is.
TEST(MarkupItemTest, OverlongLinkGivesNoItem) {
  const std::string link = "http://example.pl/" + std::string(64 * 1024, 'a');
  EXPECT_FALSE(ItemFromMarkup({"Tytuł wystarczająco długi", link, ""}, false));
}

// The link is taken as already decoded, so "&amp;" in it stays as it is; decoding it again could
// change the address.
TEST(MarkupItemTest, LinkKeptAsDecoded) {
  const std::optional<FeedItem> item =
      ItemFromMarkup({"Tytuł wystarczająco długi", "http://example.pl/?a=1&amp;b=2", ""}, false);
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->link, "http://example.pl/?a=1&amp;b=2");
}

struct TagsCase {
  const char* markup;
  const char* text;
};

class WithoutTagsTest : public testing::TestWithParam<TagsCase> {};

// Only tags go; entities such as "&amp;" stay for a later step to decode.
TEST_P(WithoutTagsTest, LeavesTheText) {
  EXPECT_EQ(WithoutTags(GetParam().markup), GetParam().text);
}

// A tag that is never closed takes the rest of the text with it, so "unclosed <b" leaves "unclosed
// " with its blank. A ">" with no "<" before it is plain text.
INSTANTIATE_TEST_SUITE_P(
    Markup, WithoutTagsTest,
    testing::Values(TagsCase{"plain", "plain"}, TagsCase{"<b>bold</b> text", "bold text"},
                    TagsCase{"<div xmlns=\"x\">a <i>b</i> &amp; c</div>", "a b &amp; c"},
                    TagsCase{"unclosed <b", "unclosed "}, TagsCase{"a > b", "a > b"},
                    TagsCase{"", ""}));

}  // namespace
}  // namespace tekvino
