// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/CycleFixture.h"

namespace tekvino {
namespace {

// Runs whole update cycles over feeds in RSS 2.0, Atom and RDF and checks that the alerts come out
// alike whatever the format. The lists below hold the expected alerts of each document in item
// order, and the tests join or index them. The fixture serves one feed of each kind plus a second
// Atom one; a test changes settings first, then serves, runs the cycle and takes what was shown.
const std::vector<std::string> kRss2Alerts = {
    "01.03 11:30 | 0: Zażółć gęślą jaźń w Łodzi | http://example.pl/utf8/1",
    "01.03 11:00 | 0: ŹRÓDŁA: Ślązacy świętują, Żółkiewski też | http://example.pl/utf8/2",
};
// The times fall from entry to entry, 11:40, 09:15, 06:05; the newest-first test relies on the
// last being the oldest of all the mixed alerts.
const std::vector<std::string> kAtomBlogAlerts = {
    "01.03 11:40 | 0: Kompilator & ja: wrażenia po tygodniu | "
    "https://blog.example.pl/2024/03/kompilator?a=1&b=2",
    "01.03 09:15 | 0: Żółta kartka dla \"starego\" kodu | "
    "https://blog.example.pl/2024/02/zolta-kartka",
    "01.03 06:05 | 0: Gęś w rosole & inne przepisy | https://blog.example.pl/media/ges.mp3",
};
// The second video was published more than 12 hours ago, though updated since.
const std::vector<std::string> kAtomVideoAlerts = {
    "01.03 10:50 | 0: Tatry zimą — przejście przez Zawrat | "
    "https://video.example.com/watch?v=abc123",
};
const std::vector<std::string> kRdfAlerts = {
    "01.03 11:45 | 0: Most na Odrze otwarty po remoncie | "
    "https://wiadomosci.example.pl/art/101?zrodlo=rss&kanal=1",
    "01.03 10:05 | 0: Radni: \"Budżet & inwestycje\" przyjęte | "
    "https://wiadomosci.example.pl/art/102",
};

// Keeps the order of the parts, so the caller must name them in the order the feeds are listed.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

class FeedFormatsCycleTest : public CycleTest {
 protected:
  void ServeMixedFeeds() {
    feeds_.Serve({"/rss2", FeedResponse("utf8.xml")});
    feeds_.Serve({"/blog", FeedResponse("atom_blog.xml", "application/atom+xml")});
    feeds_.Serve({"/rdf", FeedResponse("rdf_news.xml", "application/rdf+xml")});
    feeds_.Serve({"/video", FeedResponse("atom_video.xml", "application/atom+xml")});
    // These calls set the feed order that the expected lists follow: rss2, blog, rdf, video.
    AddFeed("{http}/rss2");
    AddFeed("{http}/blog");
    AddFeed("{http}/rdf");
    AddFeed("{http}/video");
  }
};

TEST_F(FeedFormatsCycleTest, MixedFormatsGiveAlertsInFeedAndItemOrder) {
  ServeMixedFeeds();
  ASSERT_TRUE(RunCycle());
  EXPECT_EQ(TakeShownDescribed(),
            Joined({kRss2Alerts, kAtomBlogAlerts, kRdfAlerts, kAtomVideoAlerts}));
  EXPECT_TRUE(failedFeeds_.empty());
  EXPECT_TRUE(unrecognisedDates_.empty());
}

TEST_F(FeedFormatsCycleTest, NewestFirstOrdersAcrossFormats) {
  // Has to be set before the cycle runs, as the order is applied while it does.
  settings_.newestFirst = true;
  ServeMixedFeeds();
  ASSERT_TRUE(RunCycle());
  const std::vector<std::string> shown = TakeShownDescribed();
  // 2 from RSS, 3 from the blog, 2 from RDF and 1 from the videos.
  ASSERT_EQ(shown.size(), 8U);
  // The first three places go to three different feeds, at 11:45, 11:40 and 11:30, so sorting
  // within each feed alone would not pass. The last place is the blog's 06:05 entry.
  EXPECT_EQ(shown[0], kRdfAlerts[0]);
  EXPECT_EQ(shown[1], kAtomBlogAlerts[0]);
  EXPECT_EQ(shown[2], kRss2Alerts[0]);
  EXPECT_EQ(shown[7], kAtomBlogAlerts[2]);
}

TEST_F(FeedFormatsCycleTest, SeenAtomEntriesAreNotShownAgain) {
  ServeMixedFeeds();
  ASSERT_TRUE(RunCycle());
  // Called for its effect: it clears the first cycle's alerts before the second one runs.
  TakeShown();
  ASSERT_TRUE(RunCycle());
  EXPECT_TRUE(TakeShown().empty());
}

TEST_F(FeedFormatsCycleTest, MalformedFeedFailsWithItsReasonAndTheOthersGoOn) {
  feeds_.Serve({"/broken", TestResponse::Ok("<feed xmlns=\"http://www.w3.org/2005/Atom\">\n"
                                            "<title>Kanał</tytul><entry>",
                                            "application/atom+xml")});
  feeds_.Serve({"/rdf", FeedResponse("rdf_news.xml")});
  AddFeed("{http}/broken");
  AddFeed("{http}/rdf");

  ASSERT_TRUE(RunCycle());

  EXPECT_EQ(failedFeeds_, std::vector<std::string>{feeds_.Expand("{http}/broken").toStdString()});
  ASSERT_EQ(failureReasons_.size(), 1U);
  // rfind with position 0 matches at the start only, so the text after the line number is left
  // free.
  EXPECT_EQ(failureReasons_[0].rfind("not well-formed XML at line 2", 0), 0U) << failureReasons_[0];
  EXPECT_EQ(TakeShownDescribed(), kRdfAlerts);
  // One failed feed decides the status, even though the other delivered its alerts.
  EXPECT_EQ(LastStatus(), CycleReport::Status::kFeedFailed);
}

}  // namespace
}  // namespace tekvino
