#include "engine/PatternGiveUp.h"

#include <gtest/gtest.h>

namespace tekvino {
namespace {

TEST(PatternGiveUpTest, NamesEveryPatternItsPlaceAndWhyInOneLine) {
  EXPECT_EQ(DescribeGiveUps({{{"(a+)+$", "alert3", "2"}, "match limit exceeded", 1},
                             {{"(a|aa)+$", "wyjatki", "0"}, "matching depth limit exceeded", 40}}),
            "Some titles were too hard for these patterns and count as not matching them: "
            "Pattern \"(a+)+$\" at [alert3] 2 (match limit exceeded, 1 title); "
            "Pattern \"(a|aa)+$\" at [wyjatki] 0 (matching depth limit exceeded, 40 titles)");
}

}  // namespace
}  // namespace tekvino
