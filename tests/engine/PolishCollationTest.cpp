// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolishCollation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Lets the tables below be written in UTF-8 while the collation works on Windows-1250 bytes; the
// order of the texts is kept.
std::vector<std::string> InWin1250(const std::vector<std::string>& utf8) {
  std::vector<std::string> texts;
  for (const std::string& text : utf8) {
    texts.push_back(Win1250(text));
  }
  return texts;
}

// Both lists are in UTF-8 and are converted before use.
struct SortCase {
  std::vector<std::string> input;
  std::vector<std::string> sorted;
};

// A Polish accented letter is a letter of its own, so "Az" comes before "ąa" even though z is
// after a. A foreign accent just settles ties: "Čech" is compared as "Cech" and comes before
// "Cesky" because c is before s.
const SortCase kSortCases[] = {
    {{"Beta", "alfa"}, {"alfa", "Beta"}},
    {{"żaba", "źle", "zero", "łza", "lato", "ćma", "cel", "ósmy", "osa", "ślad", "sad"},
     {"cel", "ćma", "lato", "łza", "osa", "ósmy", "sad", "ślad", "zero", "źle", "żaba"}},
    {{"Ąb", "ąa", "Az", "b"}, {"Az", "ąa", "Ąb", "b"}},
    {{"ńa", "nz", "Ęa", "ez"}, {"ez", "Ęa", "nz", "ńa"}},
    {{"abc", "9abc", "(abc)", "\\babc", " abc"}, {" abc", "(abc)", "\\babc", "9abc", "abc"}},
    {{"Kot|Pies", "kot", "KOTY"}, {"kot", "Kot|Pies", "KOTY"}},
    // Foreign accents sort with their base letter, after it when all else is equal.
    {{"ac", "áb", "ab", "Äb"}, {"ab", "áb", "Äb", "ac"}},
    {{"Čech", "Cesky", "Dom"}, {"Čech", "Cesky", "Dom"}},
    // Equal with case ignored: kept in the order they came.
    {{"ABC", "abc", "Abc"}, {"ABC", "abc", "Abc"}},
    {{"abc", "ABC"}, {"abc", "ABC"}},
};

// SortPolish changes the vector in place, so each row is sorted in a new copy and the table stays
// as it is.
TEST(PolishCollationTest, SortsInPolishAlphabeticalOrderIgnoringCase) {
  for (const auto& row : kSortCases) {
    std::vector<std::string> texts = InWin1250(row.input);
    SortPolish(texts);
    EXPECT_EQ(texts, InWin1250(row.sorted)) << row.input.front();
  }
}

// Case is ignored for Polish letters too, but ż and z still differ. A text that is the start of
// another comes first, so "ab" is before "abc", while "b" is after "abc" because the first letter
// decides before the length does.
TEST(PolishCollationTest, CompareIsZeroOnlyForTextsEqualWithCaseIgnored) {
  EXPECT_EQ(ComparePolish(Win1250("ŻÓŁW"), Win1250("żółw")), 0);
  EXPECT_LT(ComparePolish("zolw", Win1250("żółw")), 0);
  EXPECT_LT(ComparePolish("ab", "abc"), 0);
  EXPECT_GT(ComparePolish("b", "abc"), 0);
  EXPECT_EQ(ComparePolish("", ""), 0);
}

}  // namespace
}  // namespace tekvino
