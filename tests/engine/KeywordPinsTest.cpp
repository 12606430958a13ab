// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordPins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks that pins survive being written and read as UTF-8 lines of level, tab and title, and that
// a line that is not a pin is skipped.
TEST(KeywordPinsTest, ReadBackAsWrittenAPinALine) {
  const std::vector<KeywordPin> pins = {
      {Win1250("Zamach w Łodzi"), 4}, {"Mecz, sport", 0}, {"Pozar, sport", 9}};
  const std::string text = WriteKeywordPins(pins);
  EXPECT_EQ(text, "4\tZamach w Łodzi\n0\tMecz, sport\n9\tPozar, sport\n");
  EXPECT_EQ(ReadKeywordPins(text), pins);
}

TEST(KeywordPinsTest, ATabOrLineEndInATitleIsWrittenAsABlank) {
  // A tab separates level from title and a line end separates pins, so either one inside a title
  // would break the format. Such a title does not read back exactly as it was.
  EXPECT_EQ(WriteKeywordPins({{"Tab\tin title", 2}, {"Line\nend", 1}}),
            "2\tTab in title\n1\tLine end\n");
}

struct LineCase {
  const char* behaviour;
  std::string line;
  // Empty when the line must be skipped, since reading reports no error.
  std::vector<KeywordPin> read;
};

class KeywordPinLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(KeywordPinLineTest, TakesOnlyLinesThatAreAPin) {
  EXPECT_EQ(ReadKeywordPins(GetParam().line), GetParam().read) << GetParam().behaviour;
}

// Level 9 is accepted and 7 is not, so the check is no plain range up to 9. The literal with \xBF
// is split because the "a" after it would be taken as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeywordPinLineTest,
    testing::Values(LineCase{"a level and a title", "3\tPozar\n", {{"Pozar", 3}}},
                    LineCase{"the last line without its end", "1\tPozar", {{"Pozar", 1}}},
                    LineCase{"a CRLF line end", "1\tCRLF\r\n", {{"CRLF", 1}}},
                    LineCase{"UTF-8 becomes Windows-1250", "0\tŁódź\n", {{Win1250("Łódź"), 0}}},
                    LineCase{"level 9", "9\tPozar\n", {{"Pozar", 9}}},
                    LineCase{"no such level", "7\tno such level\n", {}},
                    LineCase{"no tab after the level", "4 Pozar\n", {}},
                    LineCase{"no title", "3\t\n", {}},
                    LineCase{"not a pin at all", "not a pin\n", {}},
                    LineCase{"not UTF-8",
                             "2\tPo\xBF"
                             "ar\n",
                             {}}));

}  // namespace
}  // namespace tekvino
