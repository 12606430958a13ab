// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedAddress.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tekvino {
namespace {

struct AddressEntryCase {
  std::string_view entry;
  std::string_view prefix;
  std::string_view url;
};

constexpr AddressEntryCase kAddressEntryCases[] = {
    {"http://example.pl/rss", "", "http://example.pl/rss"},
    {"31http://example.pl/rss", "31", "http://example.pl/rss"},
    {"0https://example.pl/rss", "0", "https://example.pl/rss"},
    {"2 HTTP://example.pl/http", "2 HTTP://example.pl/", "http"},  // the search heeds case
    {"123ftp://example.pl", "", "123ftp://example.pl"},
    {"", "", ""},
};

TEST(FeedAddressTest, SplitsAnEntryAtTheFirstHttp) {
  for (const auto& row : kAddressEntryCases) {
    EXPECT_EQ(FeedPrefix(row.entry), row.prefix) << row.entry;
    EXPECT_EQ(FeedUrl(row.entry), row.url) << row.entry;
  }
}

struct SuppressionCase {
  std::string_view entry;
  int level;
  bool suppressed;
};

// Digits count one by one: "31" turns away levels 3 and 1 and leaves 2 alone. Other characters in
// the prefix are passed over, as in "x4y".
constexpr SuppressionCase kSuppressionCases[] = {
    {"http://example.pl/rss4", 4, false},  // digits in the URL mean nothing
    {"31http://example.pl/rss", 1, true},
    {"31http://example.pl/rss", 3, true},
    {"31http://example.pl/rss", 2, false},
    {"31http://example.pl/rss", 0, false},
    {"0http://example.pl/rss", 0, true},
    {"9http://example.pl/rss", 9, true},
    {"x4yhttp://example.pl/rss", 4, true},
    {"1234ftp://example.pl", 1, false},  // without "http" there is no prefix
};

TEST(FeedAddressTest, PrefixDigitsSuppressTheirLevels) {
  for (const auto& row : kSuppressionCases) {
    EXPECT_EQ(FeedSuppressesLevel(row.entry, row.level), row.suppressed)
        << row.entry << " level " << row.level;
  }
}

}  // namespace
}  // namespace tekvino
