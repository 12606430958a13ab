// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Classifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/PatternError.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks the level a Classifier gives a title, with each test turning up to five lists of pattern
// texts into KeywordLists and calling Classify. The result is 1 to 4 for a keyword match, 0 for no
// level or an excluded title, and 9 for an excluded title when the second argument is true. Tables
// of rows drive the checks of levels, of PatternError and of patterns that must not be reached.
// The give-up tests are written out singly, because they also read GiveUps() and some depend on
// which titles the same classifier saw before.
struct ListTexts {
  // The default member values let a row stop early: {{}, {"hal"}} sets level 2 and leaves level 1
  // and the three lists after it empty.
  std::vector<std::string> level1 = {};
  std::vector<std::string> level2 = {};
  std::vector<std::string> level3 = {};
  std::vector<std::string> level4 = {};
  std::vector<std::string> exclusions = {};
};

// Position is what gives a list its role, so the order here must stay levels 1 to 4, then
// exclusions. A pattern's index in its list comes back as its key: the second text of level 1 is
// later named "[alert1] 1".
KeywordLists ConfigOf(const ListTexts& lists) {
  return KeywordListsOf(
      {{lists.level1, lists.level2, lists.level3, lists.level4, lists.exclusions}});
}

// Rows are filled by position, so a new field belongs at the end or in each row. The behaviour
// text is printed when a row fails and is the quickest way to find it.
struct ClassifierLevelCase {
  const char* behaviour;
  ListTexts lists;
  std::string title;
  bool showExcluded;
  int expected;
};

// Holds no state; it ties the row type to GetParam(). Three instantiations below feed the same
// test body, so a change to that body affects the keyword, exclusion and lone-quote rows together.
class ClassifierLevelTest : public ::testing::TestWithParam<ClassifierLevelCase> {};

// A pattern tried often within one cycle is matched by other machinery (JIT) from then on;
// its answers must not change.
constexpr int kAttemptsInALongCycle = 150;

// One row passes only if the first answer and the 149 after it are equal to the expected level,
// which covers the matching before and after the switch to JIT.
TEST_P(ClassifierLevelTest, GivesTheTitleItsLevelEveryTime) {
  const ClassifierLevelCase& row = GetParam();
  // Built once, outside the loop: a new classifier for each attempt would start its patterns
  // afresh, and the count that leads to JIT would never build up.
  Classifier classifier(ConfigOf(row.lists));
  std::vector<int> levels;
  for (int attempt = 0; attempt < kAttemptsInALongCycle; ++attempt) {
    levels.push_back(classifier.Classify(row.title, row.showExcluded));
  }
  // Comparing whole vectors gives one failure for a row instead of up to 150, and the printed
  // levels can show at which attempt the answer changed.
  EXPECT_EQ(levels, std::vector<int>(kAttemptsInALongCycle, row.expected)) << row.behaviour;
}

// Patterns work on Windows-1250 bytes, where \xBF and \xAF are the small and capital z with a dot.
// Literals are split after such an escape because a hex escape swallows following hex digits:
// "\xBFar" would take the a as well. An empty match makes the search go on: x* is empty at the P
// of "Pozar xx", yet counts at offset 6, where it takes "xx". The line-end rows fix which bytes
// stop a dot or satisfy $: a carriage return does both, while a form feed and the ellipsis byte do
// neither.
INSTANTIATE_TEST_SUITE_P(
    Keywords, ClassifierLevelTest,
    ::testing::Values(
        ClassifierLevelCase{"no lists at all", {}, "Pozar hali w Lodzi", false, 0},
        ClassifierLevelCase{
            "no pattern matches", {{"wybuch"}, {"powodz"}, {}, {"zamach"}}, "Pozar hali", false, 0},
        ClassifierLevelCase{"a level 1 keyword", {{"wybuch", "pozar"}}, "Pozar hali", false, 1},
        ClassifierLevelCase{"levels 1 and 3 match: the higher wins",
                            {{"hali"}, {}, {"pozar"}},
                            "Pozar hali",
                            false,
                            3},
        ClassifierLevelCase{"level 4 wins over every other",
                            {{"a"}, {"l"}, {"h"}, {"pozar"}},
                            "Pozar hali",
                            false,
                            4},
        ClassifierLevelCase{"a pattern is found anywhere in the title",
                            {{}, {"hal"}},
                            "Pozar hali w Lodzi",
                            false,
                            2},
        ClassifierLevelCase{"a pattern may anchor itself", {{}, {"^hali"}}, "Pozar hali", false, 0},
        ClassifierLevelCase{"ASCII letters fold case", {{}, {"pozar"}}, "POZAR HALI", false, 2},
        ClassifierLevelCase{
            "upper-case pattern, lower-case title", {{}, {"POZAR"}}, "pozar hali", false, 2},
        ClassifierLevelCase{"Polish letters do not fold case",
                            {{},
                             {"po\xBF"
                              "ar"}},
                            "PO\xAF"
                            "AR HALI",
                            false,
                            0},
        ClassifierLevelCase{"Polish letters match themselves",
                            {{},
                             {"po\xBF"
                              "ar"}},
                            "Wielki po\xBF"
                            "ar",
                            false,
                            2},
        ClassifierLevelCase{"Polish letters are no word characters",
                            {{}, {"^\\w+ar"}},
                            "\xBF"
                            "ar w Lodzi",
                            false,
                            0},
        ClassifierLevelCase{"a word boundary falls before a letter after a Polish one",
                            {{}, {"\\bwiat"}},
                            "Koniec \x9Cwiata",
                            false,
                            2},
        ClassifierLevelCase{"an empty match does not count", {{}, {"x*"}}, "Pozar hali", false, 0},
        ClassifierLevelCase{"a pattern that may be empty counts where it takes a character",
                            {{}, {"x*"}},
                            "Pozar xx",
                            false,
                            2},
        ClassifierLevelCase{
            "a carriage return ends a line for $", {{}, {"hali$"}}, "Pozar hali\r", false, 2},
        ClassifierLevelCase{
            "a dot does not take a carriage return", {{}, {"a.b"}}, "xxa\rbxxxx", false, 0},
        ClassifierLevelCase{
            "a dot does not take a line feed", {{}, {"a.b"}}, "xxa\nbxxxx", false, 0},
        ClassifierLevelCase{
            "a dot takes an ellipsis", {{}, {"a.b"}}, Win1250("xxa…bxxxx"), false, 2},
        ClassifierLevelCase{"a dot takes a vertical tab", {{}, {"a.b"}}, "xxa\vbxxxx", false, 2},
        ClassifierLevelCase{"a dot takes a form feed", {{}, {"a.b"}}, "xxa\fbxxxx", false, 2},
        ClassifierLevelCase{"an ellipsis does not end a line for $",
                            {{}, {Win1250("pożar$")}},
                            Win1250("Wielki pożar…"),
                            false,
                            0},
        ClassifierLevelCase{
            "a form feed does not end a line for $", {{}, {"hali$"}}, "Pozar hali\f", false, 0},
        ClassifierLevelCase{
            "bytes are matched one by one", {{}, {"^...$"}}, "\xA5\x8C\x8F", false, 2}));

// A keyword has to match before exclusions matter: with "wybuch" absent from the title, the
// matching exclusion "hali" gives 0 even with excluded titles shown, not 9. Once "pozar" has given
// level 2, a matching exclusion turns it into 0 or 9 depending on the flag, and one that does not
// match leaves the 2.
INSTANTIATE_TEST_SUITE_P(
    Exclusions, ClassifierLevelTest,
    ::testing::Values(ClassifierLevelCase{"an exclusion pulls a keyword title to 0",
                                          {{}, {"pozar"}, {}, {}, {"cwiczenia"}},
                                          "Pozar hali - cwiczenia strazy",
                                          false,
                                          0},
                      ClassifierLevelCase{
                          "an excluded keyword title is 9 when excluded titles are shown",
                          {{}, {"pozar"}, {}, {}, {"cwiczenia"}},
                          "Pozar hali - cwiczenia strazy",
                          true,
                          9},
                      ClassifierLevelCase{"a non-matching exclusion leaves the level",
                                          {{}, {"pozar"}, {}, {}, {"film"}},
                                          "Pozar hali",
                                          true,
                                          2},
                      ClassifierLevelCase{"exclusions are not consulted without a keyword",
                                          {{}, {"wybuch"}, {}, {}, {"hali"}},
                                          "Pozar hali",
                                          true,
                                          0},
                      ClassifierLevelCase{"the first matching exclusion decides",
                                          {{}, {"pozar"}, {}, {}, {"x", "hali"}},
                                          "Pozar hali",
                                          true,
                                          9}));

// Both exclusions can match the same title, which is what shows whether the search stops at the
// quote. The quote sorts before "wojna", so it is tried first.
const ListTexts kQuoteLists{{"premier"}, {}, {}, {}, {"\"", "wojna"}};

// The exclusion made of a single quote spares a title that ends in a short quoted part with text
// before it: 7 characters keep level 1, 8 do not. The length runs from the first quote, so in the
// title with both "tak" and "Orlen" it is 13 and the title is excluded. Being spared ends the
// search, hence "Wojna cenowa" with a final "Orlen" stays at 1 although "wojna" matches too. Order
// decides as well: " o " sorts before the quote, since a space is the lower byte, and excludes
// first, while "orlen" sorts after it and is not tried.
INSTANTIATE_TEST_SUITE_P(
    LoneQuote, ClassifierLevelTest,
    ::testing::Values(ClassifierLevelCase{"a quotation in the middle is excluded", kQuoteLists,
                                          "Premier: \"Nie ma zgody\" na reformy", false, 0},
                      ClassifierLevelCase{"a title beginning with a quote is excluded", kQuoteLists,
                                          "\"Nie ma zgody\", mowi premier", false, 0},
                      ClassifierLevelCase{"a title beginning and ending with a quote is excluded",
                                          kQuoteLists, "\"Premier\"", false, 0},
                      ClassifierLevelCase{"a final quoted word of 5 characters keeps the level",
                                          kQuoteLists, "Premier o spolce \"Orlen\"", false, 1},
                      ClassifierLevelCase{"a final quoted word of 7 characters keeps the level",
                                          kQuoteLists, "Premier o spolce \"Gazprom\"", false, 1},
                      ClassifierLevelCase{"a final quoted word of 8 characters is excluded",
                                          kQuoteLists, "Premier o spolce \"Petrobud\"", false, 0},
                      ClassifierLevelCase{"a kept title tries no later exclusion", kQuoteLists,
                                          "Wojna cenowa, premier o \"Orlen\"", false, 1},
                      ClassifierLevelCase{"an earlier quote makes the quoted part long",
                                          kQuoteLists, "Premier \"tak\" o \"Orlen\"", false, 0},
                      ClassifierLevelCase{"a quote not at the end is excluded", kQuoteLists,
                                          "Premier o \"Orlen\" dzisiaj", false, 0},
                      ClassifierLevelCase{"a later exclusion still excludes a title without quotes",
                                          kQuoteLists, "Wojna cenowa, premier milczy", true, 9},
                      ClassifierLevelCase{"only a pattern of one lone quote has the rule",
                                          {{"premier"}, {}, {}, {}, {"\"$"}},
                                          "Premier o spolce \"Orlen\"",
                                          false,
                                          0},
                      ClassifierLevelCase{"an exclusion tried before the quote comes first",
                                          {{"premier"}, {}, {}, {}, {"\"", " o "}},
                                          "Premier o spolce \"Orlen\"",
                                          false,
                                          0},
                      ClassifierLevelCase{"exclusions are tried in alphabetical order",
                                          {{"premier"}, {}, {}, {}, {"orlen", "\""}},
                                          "Premier o spolce \"Orlen\"",
                                          false,
                                          1}));

// Describes one pattern that cannot be used, with each part of the expected PatternError in its
// own field, so that a wrong place or offset is reported separately from wrong wording.
struct ErrorCase {
  const char* behaviour;
  ListTexts lists;
  std::string title;
  std::string pattern;
  std::string place;
  // Counted in characters from the start of the pattern: 0 for the leading star of "*pozar", 6 for
  // "(pozar", where the end is reached with the group still open. An empty pattern has no position
  // and expects nullopt.
  std::optional<std::size_t> offset;
  std::string message;
  std::string said;  // the whole message the user reads
};

class ClassifierErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The same title is classified twice on one classifier. The second round shows that a failed
// pattern is not remembered as one that merely does not match: it has to throw again, with the
// same details.
TEST_P(ClassifierErrorTest, ReportsAPatternItCannotUseEveryTimeItIsReached) {
  const ErrorCase& row = GetParam();
  Classifier classifier(ConfigOf(row.lists));
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      classifier.Classify(row.title, false);
      // Reached only when Classify returns normally. An exception of another type passes the
      // handler below and is reported by GoogleTest as a failure of the test.
      ADD_FAILURE() << row.behaviour << ": no error";
    } catch (const PatternError& error) {
      EXPECT_EQ(error.Pattern(), row.pattern) << row.behaviour;
      EXPECT_EQ(error.Place(), row.place) << row.behaviour;
      EXPECT_EQ(error.Offset(), row.offset) << row.behaviour;
      EXPECT_EQ(error.Message(), row.message) << row.behaviour;
      // what() yields a C string, but the other side is a std::string, so the texts are compared
      // and not the pointers.
      EXPECT_EQ(error.what(), row.said) << row.behaviour;
    }
  }
}

// For the exclusion rows "pozar" has to match first, otherwise the faulty exclusion would not be
// reached and nothing would be thrown. The place holds the key from the configuration, not the
// order of trying: the empty exclusion sorts before "x" but is still reported as "[wyjatki] 1".
// With an empty pattern the full message leaves out the pattern and the offset.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ClassifierErrorTest,
    ::testing::Values(
        ErrorCase{"an empty keyword pattern",
                  {{}, {}, {}, {""}},
                  "Pozar hali",
                  "",
                  "[alert4] 0",
                  std::nullopt,
                  "No pattern was set",
                  "No pattern was set at [alert4] 0"},
        ErrorCase{"an empty exclusion",
                  {{"pozar"}, {}, {}, {}, {"x", ""}},
                  "Pozar hali",
                  "",
                  "[wyjatki] 1",
                  std::nullopt,
                  "No pattern was set",
                  "No pattern was set at [wyjatki] 1"},
        ErrorCase{"an unclosed parenthesis",
                  {{}, {"(pozar"}},
                  "Pozar hali",
                  "(pozar",
                  "[alert2] 0",
                  6,
                  "missing closing parenthesis",
                  "Pattern \"(pozar\" at [alert2] 0, offset 6: missing closing parenthesis"},
        ErrorCase{"an unclosed class in an exclusion",
                  {{"pozar"}, {}, {}, {}, {"[abc"}},
                  "Pozar hali",
                  "[abc",
                  "[wyjatki] 0",
                  4,
                  "missing terminating ] for character class",
                  "Pattern \"[abc\" at [wyjatki] 0, offset 4: missing terminating ] for "
                  "character class"},
        ErrorCase{"a quantifier with nothing before it",
                  {{"x", "*pozar"}},
                  "Pozar hali",
                  "*pozar",
                  "[alert1] 1",
                  0,
                  "quantifier does not follow a repeatable item",
                  "Pattern \"*pozar\" at [alert1] 1, offset 0: quantifier does not follow a "
                  "repeatable item"}));

// Nested quantifiers over a long run of one letter that cannot end the match: the classic
// catastrophic backtracking, some 2^60 steps without a limit.
const std::string kHostileTitle = std::string(60, 'a') + "! pozar";
// Costly only when the run of a's is not at the end of the title. On a title ending in "aaa" it
// matches at once, which the tests below use to show that the pattern itself stays usable.
const std::string kRunaway = "(a+)+$";

// Giving up is neither an error nor the end of the level. "(a+)+$" sorts before "pozar", so it is
// tried and abandoned first, and the 1 can only come from "pozar". The record names the pattern
// with its section and key, the limit that was hit and the engine's text for it.
TEST(ClassifierGiveUpTest, RunawayKeywordCountsAsNoMatchAndTheNextPatternStillMatches) {
  Classifier classifier(ConfigOf({{kRunaway, "pozar"}}));
  EXPECT_EQ(classifier.Classify(kHostileTitle, false), 1);
  EXPECT_EQ(classifier.GiveUps(), (std::vector<PatternGiveUp>{{{kRunaway, "alert1", "0"},
                                                               PatternGiveUp::Limit::kMatch,
                                                               "match limit exceeded"}}));
}

// With no other pattern to fall back on the answer is plain 0. Excluded titles are asked for here,
// so a 9 would show that giving up had been taken for an exclusion.
TEST(ClassifierGiveUpTest, RunawayKeywordAloneGivesNoLevel) {
  Classifier classifier(ConfigOf({{}, {}, {kRunaway}, {}}));
  EXPECT_EQ(classifier.Classify(kHostileTitle, true), 0);
}

// Two classifiers separate the two halves of the rule. With "pozar" as a second exclusion the
// search goes on past the runaway one and ends in 9; with the runaway exclusion alone, the
// keyword's level 1 stands.
TEST(ClassifierGiveUpTest, RunawayExclusionExcludesNothingAndTheNextExclusionStillDoes) {
  Classifier classifier(ConfigOf({{"pozar"}, {}, {}, {}, {kRunaway, "pozar"}}));
  EXPECT_EQ(classifier.Classify(kHostileTitle, true), 9);
  Classifier alone(ConfigOf({{"pozar"}, {}, {}, {}, {kRunaway}}));
  EXPECT_EQ(alone.Classify(kHostileTitle, true), 1);
}

// The limit depends on the work done for a title, not on the shape of the pattern, so an
// expression that could run away is still used normally and leaves no record when it finishes.
TEST(ClassifierGiveUpTest, RunawayPatternStillMatchesWhereItFinishes) {
  Classifier classifier(ConfigOf({{}, {kRunaway}}));
  EXPECT_EQ(classifier.Classify("Ostatnie slowo: aaa", false), 2);
  EXPECT_TRUE(classifier.GiveUps().empty());
}

// The first title wears out the pattern for a's, the second the one for x's, and both fall back to
// "pozar" at level 1. The next two titles end in "xx" and "aaa" and reach level 2, so neither
// pattern was switched off. The last title makes the first one give up again without adding a
// second record. The records follow the keys, not time: key 1 gave up first but is listed after
// key 0.
TEST(ClassifierGiveUpTest, APatternThatGaveUpIsTriedAgainOnTheNextTitleAndReportedOnce) {
  Classifier classifier(ConfigOf({{"pozar"}, {"(x+x+)+$", kRunaway}}));
  EXPECT_EQ(classifier.Classify(kHostileTitle, false), 1);
  EXPECT_EQ(classifier.Classify(std::string(40, 'x') + " pozar", false), 1);
  EXPECT_EQ(classifier.Classify("Ostatnie slowo: xx", false), 2);
  EXPECT_EQ(classifier.Classify("Ostatnie slowo: aaa", false), 2);
  EXPECT_EQ(classifier.Classify(kHostileTitle, false), 1);
  EXPECT_EQ(
      classifier.GiveUps(),
      (std::vector<PatternGiveUp>{
          {{"(x+x+)+$", "alert2", "0"}, PatternGiveUp::Limit::kMatch, "match limit exceeded"},
          {{kRunaway, "alert2", "1"}, PatternGiveUp::Limit::kMatch, "match limit exceeded"}}));
}

// Covers the case where the compiled matcher takes over: it has to stop at the same kind of limit
// and report the same text as the plain one, or a single title could hold up the program.
TEST(ClassifierGiveUpTest, TheLimitHoldsUnderJitToo) {
  // Enough titles that the pattern is JIT-compiled before the one it gives up on.
  Classifier classifier(ConfigOf({{kRunaway}}));
  // These titles end in a digit, so the pattern is tried and fails without giving up. The record
  // expected at the end therefore comes from the hostile title.
  for (int title = 0; title < 150; ++title) {
    EXPECT_EQ(classifier.Classify("Zwykla wiadomosc " + std::to_string(title), false), 0);
  }
  EXPECT_EQ(classifier.Classify(kHostileTitle, false), 0);
  EXPECT_EQ(classifier.GiveUps(), (std::vector<PatternGiveUp>{{{kRunaway, "alert1", "0"},
                                                               PatternGiveUp::Limit::kMatch,
                                                               "match limit exceeded"}}));
}

// Left to finish, the pattern would match, since the title is nothing but a's. It is the 30000
// repetitions of the group that exhaust the depth, not a search through many combinations, so the
// record carries kDepth where the runaway pattern gives kMatch.
TEST(ClassifierGiveUpTest, DepthLimitGivesUpOnAFarTooLongTitle) {
  Classifier classifier(ConfigOf({{"^(a|b)+$"}}));
  EXPECT_EQ(classifier.Classify(std::string(30000, 'a'), false), 0);
  EXPECT_EQ(classifier.GiveUps(), (std::vector<PatternGiveUp>{{{"^(a|b)+$", "alert1", "0"},
                                                               PatternGiveUp::Limit::kDepth,
                                                               "matching depth limit exceeded"}}));
}

// Has no field for an error, because each row contains patterns that would throw if they were
// tried; getting the expected level is the proof that they were not.
struct SilentCase {
  const char* behaviour;
  ListTexts lists;
  std::string title;
  int expected;
};

class ClassifierSilentTest : public ::testing::TestWithParam<SilentCase> {};

// There is no try block: a PatternError that escapes from Classify fails the test. Excluded titles
// are shown so that an exclusion that matched gives 9 and cannot be mistaken for a title without a
// keyword.
TEST_P(ClassifierSilentTest, NeverCompilesAPatternItDoesNotReach) {
  const SilentCase& row = GetParam();
  Classifier classifier(ConfigOf(row.lists));
  EXPECT_EQ(classifier.Classify(row.title, true), row.expected) << row.behaviour;
}

// These rows pin the order of trying. Levels go from high to low, so "pozar" in level 2 hides the
// broken patterns of level 1. Within a list the order is alphabetical: "pozar" comes before "x("
// and "hali" before "x(", although the broken pattern is written first in both lists. Trying them
// as written would throw.
INSTANTIATE_TEST_SUITE_P(Patterns, ClassifierSilentTest,
                         ::testing::Values(SilentCase{"after a matching pattern of the same level",
                                                      {{"x(", "pozar", "y["}},
                                                      "Pozar hali",
                                                      1},
                                           SilentCase{"in a lower level than the one that matched",
                                                      {{"(", ""}, {"pozar"}},
                                                      "Pozar hali",
                                                      2},
                                           SilentCase{"an exclusion when no keyword matched",
                                                      {{"wybuch"}, {}, {}, {}, {"(", ""}},
                                                      "Pozar hali",
                                                      0},
                                           SilentCase{"an exclusion after the one that matched",
                                                      {{"pozar"}, {}, {}, {}, {"x(", "hali"}},
                                                      "Pozar hali",
                                                      9}));

}  // namespace
}  // namespace tekvino
