// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedPages.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/FeedEntries.h"
#include "tests/support/RecordingUrlOpener.h"

namespace tekvino {
namespace {

using Answers = std::vector<std::pair<std::string, UrlOpener::Outcome>>;

TEST(FeedPagesTest, OpensEveryFeedLastFirstWithoutItsLevelDigitsAndPassesOnEachAnswer) {
  RecordingUrlOpener opener;
  opener.outcome = UrlOpener::Outcome::kFailed;
  Answers answers;
  OpenFeedPages(FeedEntries({"http://a.example.pl/rss", "31https://b.example.pl/feed",
                             "0ftp://c.example.pl", "http://d.example.pl/rss?x=1"}),
                opener, [&](const std::string& page, UrlOpener::Outcome outcome) {
                  answers.emplace_back(page, outcome);
                });
  const std::vector<std::string> pages{"http://d.example.pl/rss?x=1", "0ftp://c.example.pl",
                                       "https://b.example.pl/feed", "http://a.example.pl/rss"};
  EXPECT_EQ(opener.requested, pages);
  // Answers may come after OpenFeedPages() has returned, so the event loop runs for up to five
  // seconds. The assertion also guards the indexing below, which needs one answer for each page.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == pages.size(); }, 5000));
  for (std::size_t index = 0; index < pages.size(); ++index) {
    EXPECT_EQ(answers[index], std::pair(pages[index], UrlOpener::Outcome::kFailed));
  }
}

TEST(FeedPagesTest, NoFeedsOpenNothing) {
  RecordingUrlOpener opener;
  OpenFeedPages({}, opener, [](const std::string&, UrlOpener::Outcome) { FAIL(); });
  EXPECT_TRUE(opener.requested.empty());
}

}  // namespace
}  // namespace tekvino
