// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternGiveUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tekvino {
namespace {

// Has no line break at its end; each line after it brings its own in front.
const std::string kFirstLine =
    "Some titles were too hard for these patterns; they count as matching no title until the "
    "next update:";

// Each entry holds the pattern's text, section and key, then the reason; the place is printed as
// "[section] key".
TEST(PatternGiveUpTest, NamesEveryPatternItsPlaceAndWhyOnALineOfItsOwn) {
  EXPECT_EQ(DescribeGiveUps({{{"(a+)+$", "alert3", "2"}, "match limit exceeded"},
                             {{"(a|aa)+$", "wyjatki", "0"}, "matching depth limit exceeded"}}),
            kFirstLine +
                "\nPattern \"(a+)+$\" at [alert3] 2 (match limit exceeded)"
                "\nPattern \"(a|aa)+$\" at [wyjatki] 0 (matching depth limit exceeded)");
}

// Of 804 entries the first ten get a line each and the last line counts the rest: 804 - 10 = 794.
TEST(PatternGiveUpTest, NamesTenPatternsThenCountsTheOthers) {
  std::vector<PatternGiveUp> giveUps;
  std::string expected = kFirstLine;
  for (int key = 0; key < 804; ++key) {
    giveUps.push_back({{"(a+)+$", "alert1", std::to_string(key)}, "match limit exceeded"});
    if (key < 10) {
      expected +=
          "\nPattern \"(a+)+$\" at [alert1] " + std::to_string(key) + " (match limit exceeded)";
    }
  }
  // 0x85 is the ellipsis in Windows-1250, so the message is in that encoding and not in UTF-8.
  EXPECT_EQ(DescribeGiveUps(giveUps), expected + "\n\x85 i 794 innych");
}

// The pattern is 5 + 200 = 205 characters long. The first 100 stay, and the ellipsis stands inside
// the closing quotation mark, where the text was cut.
TEST(PatternGiveUpTest, CutsALongPatternAtAHundredCharacters) {
  const std::string pattern = "(a+)+" + std::string(200, 'b');
  EXPECT_EQ(DescribeGiveUps({{{pattern, "alert1", "0"}, "match limit exceeded"}}),
            kFirstLine + "\nPattern \"" + pattern.substr(0, 100) +
                "\x85\" at [alert1] 0 (match limit exceeded)");
}

}  // namespace
}  // namespace tekvino
