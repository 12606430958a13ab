// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedPages.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingUrlOpener.h"

namespace tekvino {
namespace {

TEST(FeedPagesTest, OpensEveryFeedLastFirstWithoutItsLevelDigits) {
  RecordingUrlOpener opener;
  OpenFeedPages({"http://a.example.pl/rss", "31https://b.example.pl/feed", "0ftp://c.example.pl",
                 "http://d.example.pl/rss?x=1"},
                opener);
  EXPECT_EQ(opener.requested,
            (std::vector<std::string>{"http://d.example.pl/rss?x=1", "0ftp://c.example.pl",
                                      "https://b.example.pl/feed", "http://a.example.pl/rss"}));
}

TEST(FeedPagesTest, NoFeedsOpenNothing) {
  RecordingUrlOpener opener;
  OpenFeedPages({}, opener);
  EXPECT_TRUE(opener.requested.empty());
}

}  // namespace
}  // namespace tekvino
