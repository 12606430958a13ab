// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// One feed that answers; its alerts in feed order. The counted path is the document's own,
// which must be requested once whatever the encoding.
struct FeedCase {
  // Becomes the test's name through INSTANTIATE_TEST_SUITE_P, so each must be unique and hold just
  // ASCII letters, digits and underscores.
  const char* name;
  // Served before the cycle starts. The last hop has to be "/feed", since that is the path whose
  // requests are counted.
  std::vector<Route> routes;
  // Written with {http} or {https} in place of the server's address. A case may put a prefix in
  // front, as "4{http}/feed" does.
  QString entry;
  // Compared whole with what was shown, so a missing, extra or swapped alert fails the case.
  std::vector<std::string> alerts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FeedCase; without it a failure would dump the struct's raw bytes.
void PrintTo(const FeedCase& test, std::ostream* out) { *out << test.name; }

// The first cases vary the document and its encoding; most of the later ones serve the same
// utf8.xml over another route or at another pace and expect the same kUtf8Alerts, so a difference
// there comes from the transport and not from the reading. In TwoRedirectsFollowed the request
// goes /one, /two, /feed, and the count for /feed is still 1.
const FeedCase kFeedCases[] = {
    {"Utf8TitlesArriveAsPolishLetters",
     {{"/feed", FeedResponse("utf8.xml")}},
     "{http}/feed",
     kUtf8Alerts},
    {"Windows1250TitlesArriveAsTheyCame",
     {{"/feed", FeedResponse("windows_1250.xml", "text/xml; charset=windows-1250")}},
     "{http}/feed",
     {"01.03 11:45 | 0: Ćwiczenia straży pożarnej nad Wisłą | http://example.pl/cp1250/1",
      "01.03 10:00 | 0: Świętokrzyskie: źródło ŁĄCZNOŚCI naprawione | "
      "http://example.pl/cp1250/2"}},
    // The six letters whose codes differ are remapped in titles only: the link keeps its
    // ISO byte for "ą", which reads as "±" in Windows-1250.
    {"Iso88592TitlesRemappedLinksNot",
     {{"/feed", FeedResponse("iso_8859_2.xml", "text/xml; charset=iso-8859-2")}},
     "{http}/feed",
     {"01.03 11:40 | 0: Ąś i Źź: śląskie źródła ĄŚŹ ąśź | http://example.pl/iso/1?tag=±",
      "01.03 11:20 | 0: Żółć, łęg, ćma i koń bez zmian: ŻÓŁĆ ŁĘG | http://example.pl/iso/2"}},
    {"CdataTitlesAndLinksUnwrapped",
     {{"/feed", FeedResponse("cdata.xml")}},
     "{http}/feed",
     {"01.03 11:10 | 0: Minister: \"Nie podniesiemy podatków\" | http://example.pl/cdata/1",
      "01.03 10:50 | 0: Dane & liczby: <b>wzrost</b> o 5% | http://example.pl/cdata/2?a=1&b=2"}},
    // An item without a link is passed over, and one without a date is published now: no
    // item takes another's fields.
    {"ItemsWithoutLinkOrDateReadFromTheirOwnElements",
     {{"/feed", FeedResponse("missing_link_date.xml")}},
     "{http}/feed",
     {"01.03 11:00 | 0: Pierwsza wiadomość dnia | http://example.pl/gaps/1",
      "01.03 10:00 | 0: Trzecia wiadomość dnia | http://example.pl/gaps/3",
      "01.03 12:00 | 0: Ostatnia wiadomość bez daty | http://example.pl/gaps/4"}},
    {"HttpsAddressFetchedOverTls",
     {{"/feed", FeedResponse("utf8.xml")}},
     "{https}/feed",
     kUtf8Alerts},
    {"OneRedirectFollowed",
     {{"/one", TestResponse::Redirect("{http}/feed")}, {"/feed", FeedResponse("utf8.xml")}},
     "{http}/one",
     kUtf8Alerts},
    {"TwoRedirectsFollowed",
     {{"/one", TestResponse::Redirect("{http}/two", 301)},
      {"/two", TestResponse::Redirect("{http}/feed")},
      {"/feed", FeedResponse("utf8.xml")}},
     "{http}/one",
     kUtf8Alerts},
    {"RedirectToHttpsFollowed",
     {{"/one", TestResponse::Redirect("{https}/feed")}, {"/feed", FeedResponse("utf8.xml")}},
     "{http}/one",
     kUtf8Alerts},
    {"SlowAnswerWithinLimitsArrives",
     {{"/feed", FeedResponse("utf8.xml").After(300ms)}},
     "{http}/feed",
     kUtf8Alerts},
    {"SlowDripWithinLimitsArrives",
     {{"/feed", FeedResponse("utf8.xml").Dripping(64, 20ms)}},
     "{http}/feed",
     kUtf8Alerts},
    {"LevelPrefixKeptOffTheAddress",
     {{"/feed", FeedResponse("utf8.xml")}},
     "4{http}/feed",
     kUtf8Alerts},
};

// WithParamInterface adds just the parameter: CycleTest already brings testing::Test, and a second
// copy of that base through TestWithParam would be ambiguous.
class FeedTest : public CycleTest, public testing::WithParamInterface<FeedCase> {};

TEST_P(FeedTest, AlertsArriveFromOneRequest) {
  const FeedCase& test = GetParam();
  // The routes must stand before RunCycle, which is what sends the requests.
  for (const Route& route : test.routes) feeds_.Serve(route);
  AddFeed(test.entry);

  ASSERT_TRUE(RunCycle());

  EXPECT_EQ(TakeShownDescribed(), test.alerts);
  // Checked apart from the alerts, because a feed can give the right alerts while another failure
  // is reported beside them.
  EXPECT_EQ(failedFeeds_, std::vector<std::string>{});
  EXPECT_EQ(unrecognisedDates_, std::vector<std::string>{});
  EXPECT_EQ(feeds_.RequestCount("/feed"), 1);
  // One request for the whole cycle, however many alerts it queued.
  EXPECT_EQ(presentRequests_, 1);
}

// The generator puts the case name in the test's full name, as in
// Cycle/FeedTest.AlertsArriveFromOneRequest/OneRedirectFollowed, so one case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Cycle, FeedTest, testing::ValuesIn(kFeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A UTF-16 feed without a byte-order mark, moved by a redirect: its relative link resolves
// against where the feed now stands, not where it was asked for.
TEST_F(CycleTest, RelativeLinksResolveAgainstTheAddressTheRedirectGave) {
  feeds_.Serve({"/stary/kanal", TestResponse::Redirect("{http}/nowy/feed")});
  feeds_.Serve({"/nowy/feed", FeedResponse("utf16_relative.xml", "text/xml; charset=UTF-16")});
  AddFeed("{http}/stary/kanal");

  ASSERT_TRUE(RunCycle());

  // A link "wpis/1" gives /nowy/wpis/1 against /nowy/feed, but would give /stary/wpis/1 against
  // the address asked for. The second link is absolute and has to come through unchanged.
  EXPECT_EQ(TakeShownLinks(),
            (std::vector<std::string>{feeds_.Expand("{http}/nowy/wpis/1").toStdString(),
                                      "http://example.pl/odcinek/2"}));
  EXPECT_EQ(failedFeeds_, std::vector<std::string>{});
}

TEST_F(CycleTest, ReadsOnlyTheFirstFortyOfSixtyItems) {
  feeds_.Serve({"/feed", FeedResponse("sixty_items.xml")});
  AddFeed("{http}/feed");

  ASSERT_TRUE(RunCycle());

  // The whole list is compared, so a 41st item fails the test just as a missing 40th does.
  std::vector<std::string> expected;
  for (int item = 1; item <= 40; ++item) {
    // The number is padded to two digits: item 7 ends in "07", item 40 in "40".
    expected.push_back(QStringLiteral("http://example.pl/sixty/%1")
                           .arg(item, 2, 10, QLatin1Char('0'))
                           .toStdString());
  }
  EXPECT_EQ(TakeShownLinks(), expected);
}

TEST_F(CycleTest, ItemsComeOutInFeedOrderWhateverOrderTheFeedsArriveIn) {
  // The delay makes the feed listed first arrive last, so arrival order and feed order differ.
  feeds_.Serve({"/slow", FeedResponse("utf8.xml").After(500ms)});
  feeds_.Serve({"/fast", FeedResponse("cdata.xml")});
  AddFeed("{http}/slow");
  AddFeed("{http}/fast");

  ASSERT_TRUE(RunCycle());

  // Stops the test here if a body is missing, as the next line indexes the list.
  ASSERT_EQ(arrivedBodies_.size(), 2U);
  // Guards the test's own premise: had the slow feed come first, the order below would prove
  // nothing.
  EXPECT_TRUE(arrivedBodies_[0].contains("example.pl/cdata/")) << "the fast feed came first";
  EXPECT_EQ(
      TakeShownLinks(),
      (std::vector<std::string>{"http://example.pl/utf8/1", "http://example.pl/utf8/2",
                                "http://example.pl/cdata/1", "http://example.pl/cdata/2?a=1&b=2"}));
}

TEST_F(CycleTest, SameLinkInTwoFeedsAdmittedOnceFromTheFirstFeed) {
  // The second feed answers first; its copy of the link must still lose to the first feed's.
  feeds_.Serve({"/first", FeedResponse("utf8.xml").After(500ms)});
  feeds_.Serve({"/second", FeedResponse("shared_link.xml")});
  AddFeed("{http}/first");
  AddFeed("{http}/second");

  ASSERT_TRUE(RunCycle());

  ASSERT_EQ(arrivedBodies_.size(), 2U);
  EXPECT_TRUE(arrivedBodies_[0].contains("example.pl/shared/")) << "the second feed came first";
  // Of the second feed just its own item remains; the shared link is shown with the first feed's
  // title and date.
  EXPECT_EQ(TakeShownDescribed(),
            (std::vector<std::string>{
                kUtf8Alerts[0], kUtf8Alerts[1],
                "01.03 11:25 | 0: Własna wiadomość drugiego kanału | http://example.pl/shared/2"}));
}

TEST_F(CycleTest, ASecondCycleAdmitsNothingAlreadyShown) {
  feeds_.Serve({"/feed", FeedResponse("utf8.xml")});
  AddFeed("{http}/feed");
  ASSERT_TRUE(RunCycle());
  // Taking the alerts also empties the shown list, so what is found after the second cycle can
  // come from that cycle alone.
  EXPECT_EQ(TakeShown().size(), 2U);

  ASSERT_TRUE(RunCycle());

  EXPECT_TRUE(TakeShown().empty());
  // Two requests show that the feed was fetched again: the empty result comes from recognising the
  // links, not from skipping the download.
  EXPECT_EQ(feeds_.RequestCount("/feed"), 2);
  // The count runs over both cycles, so the 1 is the first cycle's request.
  EXPECT_EQ(presentRequests_, 1) << "a cycle that queued nothing asks for no presentation";
}

}  // namespace
}  // namespace tekvino
