// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CharacterTables.h"

#include <gtest/gtest.h>
#include <pcre2.h>

#include <clocale>
#include <cstring>
#include <string>

#include "engine/Classifier.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Our own layout must be PCRE2's: without Polish letters the tables are the C locale's.
TEST(CharacterTablesTest, WithoutPolishLettersAreTheCLocaleTablesOfPcre2) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  const std::uint8_t* reference = pcre2_maketables(nullptr);
  std::setlocale(LC_ALL, before.c_str());
  const CharacterTables built = BuildCharacterTables(false);
  EXPECT_EQ(std::memcmp(built.data(), reference, built.size()), 0);
  pcre2_maketables_free(nullptr, reference);
}

struct FoldingCase {
  const char* pattern;  // UTF-8
  const char* title;    // UTF-8
  int levelWithout;     // PolskieLitery=0, as every file before it
  int levelWith;        // PolskieLitery=1
};

class PolishFoldingTest : public ::testing::TestWithParam<FoldingCase> {};

TEST_P(PolishFoldingTest, FoldsPolishLettersOnlyWhenAskedFor) {
  const FoldingCase& row = GetParam();
  KeywordLists keywords;
  keywords.lists[2] = PatternsIn("alert3", {Win1250(row.pattern)});
  Classifier without(keywords);
  EXPECT_EQ(without.Classify(Win1250(row.title), false), row.levelWithout) << row.pattern;
  keywords.polishLetters = true;
  Classifier with(keywords);
  EXPECT_EQ(with.Classify(Win1250(row.title), false), row.levelWith) << row.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Letters, PolishFoldingTest,
    ::testing::Values(FoldingCase{"pożar", "POŻAR HALI", 0, 3},
                      FoldingCase{"POŻAR", "wielki pożar", 0, 3},
                      FoldingCase{"pożar", "Pożar hali", 3, 3}, FoldingCase{"pozar", "POZAR", 3, 3},
                      FoldingCase{"źdźbło", "ŹDŹBŁO", 0, 3},
                      FoldingCase{"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ", 0, 3},
                      // Polish letters are word characters only with the option.
                      FoldingCase{"\\bżuk\\b", "Żuk", 0, 3}, FoldingCase{"^\\w+$", "łódź", 0, 3},
                      FoldingCase{"^\\W+$", "żółć", 3, 0}, FoldingCase{"most\\b", "mostów", 3, 0},
                      // The ellipsis stays no letter and no line end either way.
                      FoldingCase{"a.b", "a…b", 3, 3}, FoldingCase{"[[:alpha:]]", "…", 0, 0}));

}  // namespace
}  // namespace tekvino
