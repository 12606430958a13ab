// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Win1250Text.h"

namespace tekvino {

// What a failed expectation shows.
void PrintTo(const ConfigProblem& problem, std::ostream* out) {
  *out << "[" << problem.section << "] " << problem.key << ": " << problem.text
       << (problem.fails ? " (fails)" : "");
}

namespace {

// Each expected problem lists section, key and text, then the fails flag; leaving the flag out
// means false, a value that is replaced or ignored but does not count as a failure.
struct CheckCase {
  const char* name;
  std::string file;
  std::vector<ConfigProblem> expected;
};

// Problems come in the order of the checks, not of the file: alert1 is expected before alert4
// though written last, and Dzwiek before Czas. A pattern is named by its key, so "(pozar" is at 3
// and not at 1. For Starsze the text tells the value really used: 300 - 256 = 44.
TEST(ConfigCheckTest, NamesEachProblemBySectionAndKey) {
  const std::vector<CheckCase> rows = {
      {"a good file",
       "[config]\nCzas=2,5\nStarsze=99\nPolskieLitery=1\n[adres]\n0=2https://a.pl/rss\n"
       "[alert4]\n0=po\xBF"
       "ar\n[wyjatki]\n0=\"\n",
       {}},
      {"no file at all", "", {}},
      {"broken and empty patterns",
       "[alert4]\n0=zamach\n3=(pozar\n[wyjatki]\n5=\n[alert1]\n0=a{2,1}\n",
       {{"alert1", "0", "\"a{2,1}\": numbers out of order in {} quantifier at offset 5", true},
        {"alert4", "3", "\"(pozar\": missing closing parenthesis at offset 6", true},
        {"wyjatki", "5", "empty pattern", true}}},
      {"feed entries",
       "[adres]\n0=http://a.pl\n1=http://a\n4=01ftp://example.pl/rss\n7=HTTPS://example.pl/rss\n",
       {{"adres", "1", "\"http://a\" is too short to be a feed address; it is not read"},
        {"adres", "4", "\"01ftp://example.pl/rss\" is not an http or https address", true}}},
      {"settings",
       "[config]\nCzas=0,1\nStarsze=300\nDzwiek=tak\nPolskieLitery=yes\n",
       {{"config", "Dzwiek", "\"tak\" is not a number; 1 is used instead"},
        {"config", "PolskieLitery", "\"yes\" is not a number; 0 is used instead"},
        {"config", "Czas", "\"0,1\" minutes is too short; 5 is used instead"},
        {"config", "Starsze", "\"300\" is outside 0 to 255; 44 is used instead"}}},
      {"numbers that are no numbers",
       "[config]\nCzas=0.5\nStarsze=pol\n",
       {{"config", "Czas", "\"0.5\" is not a number; 5 is used instead"},
        {"config", "Starsze", "\"pol\" is not a number; 12 is used instead"}}},
  };
  for (const CheckCase& row : rows) {
    // Whole lists are compared, so an extra problem or a changed order fails too. The comma is the
    // decimal separator here, which is why "0.5" is no number while "2,5" passes.
    EXPECT_EQ(CheckConfig(IniFile::Parse(row.file), ','), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace tekvino
