// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PatternMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/QtText.h"

namespace tekvino {
namespace {

using Limit = PatternGiveUp::Limit;

// The expected texts below open with this line or its Polish counterpart and compare the whole
// message, so a change of wording in either language has to be made here too.
const std::string kEnglishFirstLine =
    "Some titles were too hard for these patterns; they count as matching no title until the "
    "next update:";
const std::string kPolishFirstLine =
    "Niektóre tytuły okazały się zbyt trudne dla tych wzorców; do następnej aktualizacji nie "
    "pasują one do żadnego tytułu:";

// The two entries hit different limits, so both Polish explanations are covered. The third string
// is PCRE2's own wording, which the English text repeats and the Polish one replaces with a phrase
// chosen by the limit.
const std::vector<PatternGiveUp> kTwoGiveUps = {
    {{"(a+)+$", "alert3", "2"}, Limit::kMatch, "match limit exceeded"},
    {{"(a|aa)+$", "wyjatki", "0"}, Limit::kDepth, "matching depth limit exceeded"}};

TEST(PatternMessagesTest, NameEveryPatternItsPlaceAndWhyOnALineOfItsOwn) {
  EXPECT_EQ(DescribeGiveUpsInEnglish(kTwoGiveUps).toStdString(),
            kEnglishFirstLine +
                "\nPattern \"(a+)+$\" at [alert3] 2 (match limit exceeded)"
                "\nPattern \"(a|aa)+$\" at [wyjatki] 0 (matching depth limit exceeded)");
  EXPECT_EQ(DescribeGiveUps(kTwoGiveUps).toStdString(),
            kPolishFirstLine +
                "\nWzorzec \"(a+)+$\" w [alert3] 2 (za dużo prób dopasowania)"
                "\nWzorzec \"(a|aa)+$\" w [wyjatki] 0 (za głębokie zagnieżdżenie prób)");
}

TEST(PatternMessagesTest, NameTenPatternsThenCountTheOthers) {
  std::vector<PatternGiveUp> giveUps;
  std::string expected = kEnglishFirstLine;
  // The first ten keys, 0 to 9, get a line each, and the other 804 - 10 = 794 appear as a number
  // in the closing line.
  for (int key = 0; key < 804; ++key) {
    giveUps.push_back(
        {{"(a+)+$", "alert1", std::to_string(key)}, Limit::kMatch, "match limit exceeded"});
    if (key < 10) {
      expected +=
          "\nPattern \"(a+)+$\" at [alert1] " + std::to_string(key) + " (match limit exceeded)";
    }
  }
  EXPECT_EQ(DescribeGiveUpsInEnglish(giveUps).toStdString(), expected + "\n… i 794 innych");
  EXPECT_TRUE(DescribeGiveUps(giveUps).endsWith(QString::fromUtf8("\n… i 794 innych")));
}

TEST(PatternMessagesTest, CutALongPatternAtAHundredCharactersAndGiveOtherReasonsAsTheyAre) {
  // The pattern is 5 + 200 = 205 characters long. Its first 100, "(a+)+" and 95 times "b", are
  // kept, and the ellipsis stands inside the closing quote.
  const std::string pattern = "(a+)+" + std::string(200, 'b');
  EXPECT_EQ(
      DescribeGiveUpsInEnglish({{{pattern, "alert1", "0"}, Limit::kMatch, "match limit exceeded"}})
          .toStdString(),
      kEnglishFirstLine + "\nPattern \"" + pattern.substr(0, 100) +
          "…\" at [alert1] 0 (match limit exceeded)");
  // Limit::kOther has no Polish phrase of its own, so PCRE2's message is quoted after "błąd
  // PCRE2:".
  EXPECT_EQ(
      DescribeGiveUps({{{"(a+)+$", "alert1", "0"}, Limit::kOther, "heap limit exceeded"}})
          .toStdString(),
      kPolishFirstLine + "\nWzorzec \"(a+)+$\" w [alert1] 0 (błąd PCRE2: heap limit exceeded)");
}

struct PatternErrorCase {
  PatternEntry pattern;
  // Counted from zero, while the Polish text counts characters from one: offset 6 is told as "znak
  // 7". Without an offset the text gives no position.
  std::optional<std::size_t> offset;
  std::string pcreMessage;
  const char* polish;
};

TEST(PatternMessagesTest, APatternThatEndsAnUpdateIsToldInPolishWithPcre2sWordsAfter) {
  const PatternErrorCase cases[] = {
      {{"(pożar", "alert2", "0"},
       6,
       "missing closing parenthesis",
       "Wzorzec \"(pożar\" w [alert2] 0, znak 7: niepoprawne wyrażenie regularne (PCRE2: "
       "missing closing parenthesis)"},
      {{"", "wyjatki", "1"}, std::nullopt, "No pattern was set", "Pusty wzorzec w [wyjatki] 1."},
      {{""}, std::nullopt, "No pattern was set", "Pusty wzorzec."},
  };
  for (const PatternErrorCase& test : cases) {
    PatternEntry pattern = test.pattern;
    // The cases are written in UTF-8, but the pattern is handed over in windows-1250. There
    // "(pożar" takes 6 bytes, so offset 6 is its end; in UTF-8 the "ż" would make it 7.
    pattern.text = ToWin1250(QString::fromStdString(pattern.text));
    EXPECT_EQ(DescribePatternError(PatternError(pattern, test.offset, test.pcreMessage)),
              QString::fromUtf8(test.polish));
  }
}

TEST(PatternMessagesTest, ListTheFirstLinesAndHowManyMoreThereAre) {
  // No lines give an empty text, with no count after it.
  EXPECT_EQ(WithTheRest({}, 10), QString());
  // Exactly as many lines as the limit is not yet too many, so no count follows. The case below
  // has one more and counts 3 - 2 = 1.
  EXPECT_EQ(WithTheRest({"a", "b"}, 2), QStringLiteral("a\nb"));
  EXPECT_EQ(WithTheRest({"a", "b", "c"}, 2), QString::fromUtf8("a\nb\n… i 1 innych"));
}

}  // namespace
}  // namespace tekvino
