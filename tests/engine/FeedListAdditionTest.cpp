// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedListAddition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FeedEntries.h"

namespace tekvino {
namespace {

using Reason = DeclinedLine::Reason;

// Three ways of changing a feed list are checked: confirming typed lines with ConfirmLines,
// appending feeds with AddFeedEntries, and swapping web pages for the feeds they advertise with
// ApplyDiscoveredPages. What counts as the same feed is pinned separately through SameFeedAddress.
// Results are compared as text by way of EntryTexts, which keeps the level digits visible, and
// Declined does the like for refused lines and their reasons. The address and discovery cases are
// parameterized, so each row runs and fails as a test of its own.
std::vector<std::pair<std::string, Reason>> Declined(const ConfirmedList& confirmed) {
  std::vector<std::pair<std::string, Reason>> declined;
  for (const DeclinedLine& line : confirmed.declined) declined.emplace_back(line.line, line.reason);
  return declined;
}

TEST(ConfirmLinesTest, ConfirmedLinesAreTrimmedAndWhatIsNotTakenIsSaidWithItsReason) {
  // The upper-case line with a trailing slash is declined as a repeat of the first line, not as a
  // non-address, although it has no lower-case "http". In the last line only the outer blanks
  // would be trimmed; the one after the 2 belongs to the entry and stays.
  const ConfirmedList confirmed =
      ConfirmLines({}, {"  http://a.example.pl/rss\t", "", "   ", "http://a.p", "short",
                        "0http://b.example.pl", "HTTP://A.example.pl/rss/", "plain text line",
                        "ftp://c.example.pl/rss", "2 https://d.example.pl/rss"});
  EXPECT_EQ(EntryTexts(confirmed.entries),
            (std::vector<std::string>{"http://a.example.pl/rss", "0http://b.example.pl",
                                      "2 https://d.example.pl/rss"}));
  // With nothing listed beforehand, whatever is confirmed is also new.
  EXPECT_EQ(confirmed.added, confirmed.entries);
  EXPECT_EQ(Declined(confirmed), (std::vector<std::pair<std::string, Reason>>{
                                     {"http://a.p", Reason::kTooShort},
                                     {"short", Reason::kTooShort},
                                     {"HTTP://A.example.pl/rss/", Reason::kAlreadyListed},
                                     {"plain text line", Reason::kNotWebAddress},
                                     {"ftp://c.example.pl/rss", Reason::kNotWebAddress}}));
  EXPECT_TRUE(ConfirmLines({}, {}).entries.empty());
}

// Adding one feed must not reset the levels chosen for the others, whose lines the memo shows
// without digits.
TEST(ConfirmLinesTest, ListedFeedsKeepTheirLevelsUnlessDigitsAreTypedInFrontOfThem) {
  const std::vector<FeedEntry> listed =
      FeedEntries({"0http://sport.example.pl/rss", "31http://kraj.example.pl/rss",
                   "http://swiat.example.pl/rss", "notes without an address"});
  // Both kraj lines match the same listed feed. The first one claims it, with its 31, and the
  // second is declined, so a feed cannot end up in the list twice.
  const ConfirmedList confirmed =
      ConfirmLines(listed, {"http://sport.example.pl/rss", "HTTP://Kraj.example.pl/rss",
                            "http://kraj.example.pl/rss/", "2http://swiat.example.pl/rss",
                            "notes without an address", "http://nowy.example.pl/rss"});
  EXPECT_EQ(
      EntryTexts(confirmed.entries),
      (std::vector<std::string>{"0http://sport.example.pl/rss", "31http://kraj.example.pl/rss",
                                "2http://swiat.example.pl/rss", "notes without an address",
                                "http://nowy.example.pl/rss"}));
  // The changed digits of swiat do not make it a new feed; only an address the list lacked counts
  // as added.
  EXPECT_EQ(EntryTexts(confirmed.added), (std::vector<std::string>{"http://nowy.example.pl/rss"}));
  EXPECT_EQ(Declined(confirmed), (std::vector<std::pair<std::string, Reason>>{
                                     {"http://kraj.example.pl/rss/", Reason::kAlreadyListed}}));
}

TEST(ConfirmLinesTest, AtMost255FeedsAreConfirmedAndTheRestAreSaid) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("http://feed" + std::to_string(i) + ".pl/rss");
  const ConfirmedList confirmed = ConfirmLines({}, lines);
  ASSERT_EQ(confirmed.entries.size(), 255U);
  EXPECT_EQ(confirmed.entries.back().Address(), "http://feed254.pl/rss");
  // The lines past the limit are returned, not dropped silently: 300 - 255 = 45, in the order
  // typed.
  ASSERT_EQ(confirmed.declined.size(), 45U);
  EXPECT_EQ(confirmed.declined.front().line, "http://feed255.pl/rss");
  EXPECT_EQ(confirmed.declined.front().reason, Reason::kListFull);
}

struct SameCase {
  const char* a;
  const char* b;
  bool same;
};

// GoogleTest finds this overload through the namespace of SameCase, so it must stay beside the
// type. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const SameCase& test, std::ostream* out) { *out << test.a << " ~ " << test.b; }

class SameFeedAddressTest : public testing::TestWithParam<SameCase> {};

// Both orders are tried, since the answer must not depend on which address is the listed one.
TEST_P(SameFeedAddressTest, FoldsSchemeAndHostAndIgnoresATrailingSlash) {
  EXPECT_EQ(SameFeedAddress(GetParam().a, GetParam().b), GetParam().same);
  EXPECT_EQ(SameFeedAddress(GetParam().b, GetParam().a), GetParam().same);
}

// Case is folded up to the end of the host only: "/RSS" differs from "/rss", and "?A=1" from
// "?a=1". One trailing slash is ignored, also when it is the whole path, but of two slashes one
// remains and the addresses differ. The port does not disturb the folding of the host, and http
// and https stay apart.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SameFeedAddressTest,
    testing::Values(SameCase{"http://example.pl/rss", "http://example.pl/rss", true},
                    SameCase{"HTTP://Example.PL/rss", "http://example.pl/rss", true},
                    SameCase{"http://example.pl/rss/", "http://example.pl/rss", true},
                    SameCase{"http://example.pl/", "http://EXAMPLE.pl", true},
                    SameCase{"http://example.pl:8080/rss", "http://Example.pl:8080/rss/", true},
                    SameCase{"http://example.pl/RSS", "http://example.pl/rss", false},
                    SameCase{"http://example.pl/rss?A=1", "http://example.pl/rss?a=1", false},
                    SameCase{"https://example.pl/rss", "http://example.pl/rss", false},
                    SameCase{"http://example.pl/rss//", "http://example.pl/rss", false}));

TEST(FeedListAdditionTest, AddsAtTheEndWhatTheListLacksOnce) {
  const FeedListAddition addition =
      AddFeedEntries(FeedEntries({"http://a.example.pl/rss"}),
                     FeedEntries({"3http://b.example.pl/rss", "http://A.example.pl/rss/",
                                  "4http://B.EXAMPLE.PL/rss", "http://c.example.pl/rss"}));
  EXPECT_EQ(EntryTexts(addition.entries),
            (std::vector<std::string>{"http://a.example.pl/rss", "3http://b.example.pl/rss",
                                      "http://c.example.pl/rss"}));
  EXPECT_EQ(EntryTexts(addition.added),
            (std::vector<std::string>{"3http://b.example.pl/rss", "http://c.example.pl/rss"}));
  // Skipped feeds are named by address alone: the 4 is gone, but the spelling is as it was given.
  EXPECT_EQ(addition.skipped,
            (std::vector<std::string>{"http://A.example.pl/rss/", "http://B.EXAMPLE.PL/rss"}));
}

TEST(FeedListAdditionTest, NamesTheFeedsBeyondTheMostThatArePolled) {
  std::vector<FeedEntry> entries;
  // Fills the list to one short of kMostFeeds, so exactly one more feed fits.
  for (std::size_t i = 0; i + 1 < kMostFeeds; ++i) {
    entries.emplace_back("http://example.pl/" + std::to_string(i));
  }
  const FeedListAddition addition = AddFeedEntries(
      entries, FeedEntries({"http://example.pl/nowy", "http://example.pl/0",
                            "http://example.pl/za-duzo", "http://example.pl/jeszcze"}));
  EXPECT_EQ(addition.entries.size(), kMostFeeds);
  EXPECT_EQ(EntryTexts(addition.added), std::vector<std::string>{"http://example.pl/nowy"});
  EXPECT_EQ(addition.skipped, std::vector<std::string>{"http://example.pl/0"});
  EXPECT_EQ(addition.overLimit,
            (std::vector<std::string>{"http://example.pl/za-duzo", "http://example.pl/jeszcze"}));
}

struct DiscoveryCase {
  // Also used as the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::string> entries;
  // In the rows below each page gives its address, its line with the level digits, whether a web
  // page was found there, and the feeds it advertises in order.
  std::vector<DiscoveredPage> pages;
  std::vector<std::string> after;
  bool changed;
  // Addresses without digits of the pages that advertise no feed.
  std::vector<std::string> marked;
  std::vector<std::pair<std::string, std::string>> declined;  // the line, the feed listed
};

void PrintTo(const DiscoveryCase& test, std::ostream* out) { *out << test.name; }

class DiscoveredPagesTest : public testing::TestWithParam<DiscoveryCase> {};

TEST_P(DiscoveredPagesTest, ReplaceDropOrMarkEveryWebPageAndLeaveTheFeeds) {
  const DiscoveryCase& row = GetParam();
  const ListAfterDiscovery after = ApplyDiscoveredPages(FeedEntries(row.entries), row.pages);
  EXPECT_EQ(EntryTexts(after.entries), row.after);
  EXPECT_EQ(after.changed, row.changed);
  EXPECT_EQ(after.pagesWithoutFeeds, row.marked);
  std::vector<std::pair<std::string, std::string>> declined;
  for (const DeclinedLine& line : after.declined) {
    // The reason is the same for every refusal here, so it is checked once and the rows carry only
    // the line and the feed.
    EXPECT_EQ(line.reason, Reason::kFeedOfPageListed);
    declined.emplace_back(line.line, line.feed);
  }
  EXPECT_EQ(declined, row.declined);
}

// Only the first advertised feed is used, so atom.xml never appears, and the page's digits move to
// it: 31 stays in front of rss.xml. If that feed is already listed, by the loose comparison that
// ignores a trailing slash, the page is removed instead. The refusal then quotes the line as the
// page carries it, with its 4, and the feed in its listed spelling without its 2. In the two-page
// case the first replacement is already in the list when the second page is handled. Marking a
// page leaves changed false, because the entries are the same.
INSTANTIATE_TEST_SUITE_P(
    Pages, DiscoveredPagesTest,
    testing::Values(
        DiscoveryCase{"APageBecomesItsFirstFeedWithItsLevelDigits",
                      {"http://a.example.pl/rss", "31http://b.example.pl/strona"},
                      {{"http://b.example.pl/strona",
                        "31http://b.example.pl/strona",
                        true,
                        {"http://b.example.pl/rss.xml", "http://b.example.pl/atom.xml"}}},
                      {"http://a.example.pl/rss", "31http://b.example.pl/rss.xml"},
                      true,
                      {},
                      {}},
        DiscoveryCase{
            "APageWhoseFeedIsListedGoesAndIsDeclinedNamingTheFeedAsListed",
            {"2http://A.example.pl/rss/", "http://a.example.pl/", "http://c.example.pl/rss"},
            {{"http://a.example.pl/", "4http://a.example.pl/", true, {"http://a.example.pl/rss"}}},
            {"2http://A.example.pl/rss/", "http://c.example.pl/rss"},
            true,
            {},
            {{"4http://a.example.pl/", "http://A.example.pl/rss/"}}},
        DiscoveryCase{"APageWithoutFeedsStaysAndIsMarked",
                      {"0http://d.example.pl/blog"},
                      {{"http://d.example.pl/blog", "0http://d.example.pl/blog", true, {}}},
                      {"0http://d.example.pl/blog"},
                      false,
                      {"http://d.example.pl/blog"},
                      {}},
        DiscoveryCase{"AFeedOrAnAddressThatDidNotAnswerChangesNothing",
                      {"http://e.example.pl/rss", "http://f.example.pl/rss"},
                      {{"http://e.example.pl/rss", "http://e.example.pl/rss", false, {}},
                       {"http://f.example.pl/rss", "http://f.example.pl/rss", false, {}}},
                      {"http://e.example.pl/rss", "http://f.example.pl/rss"},
                      false,
                      {},
                      {}},
        DiscoveryCase{
            "TwoPagesAdvertisingOneFeedLeaveItOnce",
            {"http://g.example.pl/", "1http://g.example.pl/wiadomosci"},
            {{"http://g.example.pl/", "http://g.example.pl/", true, {"http://g.example.pl/feed"}},
             {"http://g.example.pl/wiadomosci",
              "1http://g.example.pl/wiadomosci",
              true,
              {"http://g.example.pl/feed/"}}},
            {"http://g.example.pl/feed"},
            true,
            {},
            {{"1http://g.example.pl/wiadomosci", "http://g.example.pl/feed"}}},
        DiscoveryCase{
            "APageRemovedFromTheListMeanwhileIsNotBroughtBack",
            {"http://h.example.pl/rss"},
            {{"http://i.example.pl/", "http://i.example.pl/", true, {"http://i.example.pl/rss"}}},
            {"http://h.example.pl/rss"},
            false,
            {},
            {}}),
    [](const testing::TestParamInfo<DiscoveryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tekvino
