// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedListAddition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/FeedAddress.h"
#include "tests/support/FeedEntries.h"

namespace tekvino {
namespace {

struct SameCase {
  const char* a;
  const char* b;
  bool same;
};

void PrintTo(const SameCase& test, std::ostream* out) { *out << test.a << " ~ " << test.b; }

class SameFeedAddressTest : public testing::TestWithParam<SameCase> {};

TEST_P(SameFeedAddressTest, FoldsSchemeAndHostAndIgnoresATrailingSlash) {
  EXPECT_EQ(SameFeedAddress(GetParam().a, GetParam().b), GetParam().same);
  EXPECT_EQ(SameFeedAddress(GetParam().b, GetParam().a), GetParam().same);
}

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
  EXPECT_EQ(addition.skipped,
            (std::vector<std::string>{"http://A.example.pl/rss/", "http://B.EXAMPLE.PL/rss"}));
}

TEST(FeedListAdditionTest, NamesTheFeedsBeyondTheMostThatArePolled) {
  std::vector<FeedEntry> entries;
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

}  // namespace
}  // namespace tekvino
