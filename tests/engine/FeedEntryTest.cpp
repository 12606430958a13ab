// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedEntry.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tekvino {
namespace {

struct FeedEntryCase {
  std::string_view text;
  std::string_view address;
  std::string_view label;
  std::string_view unwanted;  // the digits of the levels 0 to 9 turned away
};

constexpr FeedEntryCase kFeedEntryCases[] = {
    {"http://example.pl/rss", "http://example.pl/rss", "example: ", ""},
    {"31http://www.example.pl/rss", "http://www.example.pl/rss", "example: ", "13"},
    {"0https://news.example.com/rss", "https://news.example.com/rss", "example: ", "0"},
    {"x4yhttp://example.pl/rss", "http://example.pl/rss", "example: ", "4"},
    {"9http://example.pl/rss", "http://example.pl/rss", "example: ", "9"},
    {"http://example.pl/rss4", "http://example.pl/rss4", "example: ", ""},  // the URL's digits
    // The search for "http" heeds case, and without it there is no prefix at all.
    {"2 HTTP://example.pl/http", "http", "http: ", "2"},
    {"1234ftp://example.pl", "1234ftp://example.pl", "1234ftp:: ", ""},
};

TEST(FeedEntryTest, IsReadOnceIntoItsAddressLabelAndUnwantedLevels) {
  for (const auto& row : kFeedEntryCases) {
    const FeedEntry entry(row.text);
    EXPECT_EQ(entry.Address(), row.address) << row.text;
    EXPECT_EQ(entry.Label(), row.label) << row.text;
    for (int level = 0; level <= 9; ++level) {
      const bool unwanted = row.unwanted.find(static_cast<char>('0' + level)) != row.unwanted.npos;
      EXPECT_EQ(entry.Unwanted(level), unwanted) << row.text << " level " << level;
    }
    EXPECT_FALSE(entry.Unwanted(10)) << row.text;
    EXPECT_FALSE(entry.Unwanted(-1)) << row.text;
    // Whatever stands before the address, the entry is written back byte for byte.
    EXPECT_EQ(entry.Text(), row.text);
    EXPECT_EQ(FeedEntry(entry.Text()), entry) << row.text;
  }
}

TEST(FeedEntryTest, AnotherAddressKeepsTheLevelsAsWritten) {
  const FeedEntry page("x31http://www.example.pl/");
  const FeedEntry feed = page.WithAddress("http://rss.other.example.com/all");
  EXPECT_EQ(feed.Text(), "x31http://rss.other.example.com/all");
  EXPECT_EQ(feed.Label(), "example: ");
  EXPECT_TRUE(feed.Unwanted(1));
  EXPECT_TRUE(feed.Unwanted(3));
  EXPECT_FALSE(feed.Unwanted(2));
}

struct UnwantedLevelsCase {
  std::string_view address;
  std::vector<int> levels;  // as the level rows stand
  std::string_view written;
};

const UnwantedLevelsCase kUnwantedLevelsCases[] = {
    {"http://a.example.pl/rss", {}, "http://a.example.pl/rss"},
    {"http://a.example.pl/rss", {1, 3}, "31http://a.example.pl/rss"},
    {"http://a.example.pl/rss", {0, 1, 2, 3, 4}, "43210http://a.example.pl/rss"},
    // Level rows sorted by their captions stand in another order: only the digits move.
    {"http://a.example.pl/rss", {3, 1}, "13http://a.example.pl/rss"},
    // Without "http" the line is all address; the digits go in front of whatever it holds.
    {"3 ftp://a.example.pl", {}, "3 ftp://a.example.pl"},
};

TEST(FeedEntryTest, UnwantedLevelsAreWrittenInTheReverseOfTheRowOrder) {
  for (const auto& row : kUnwantedLevelsCases) {
    const FeedEntry entry = EntryWithUnwantedLevels(row.address, row.levels);
    EXPECT_EQ(entry.Text(), row.written) << row.address;
    for (const int level : row.levels) EXPECT_TRUE(entry.Unwanted(level)) << row.written;
  }
}

TEST(FeedEntryTest, NoFeedHasNeitherAddressNorLabel) {
  const FeedEntry none;
  EXPECT_EQ(none.Text(), "");
  EXPECT_EQ(none.Label(), "");
  EXPECT_FALSE(none.Unwanted(0));
}

}  // namespace
}  // namespace tekvino
