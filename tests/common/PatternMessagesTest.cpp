// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PatternMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/QtText.h"
#include "engine/CompiledPattern.h"

namespace tekvino {
namespace {

using Limit = PatternGiveUp::Limit;

// Checks what users are told about patterns that fail, in two ways: those that compile but give up
// at a PCRE2 limit while matching, and those that do not compile. The give-ups are made by hand
// and described in English and in Polish. The compile errors are real: CompileError compiles a
// pattern, and the PatternError it catches goes to the wording functions. The last test covers the
// shortening of a long list to its first lines and a count.
const std::string kEnglishFirstLine =
    "Some titles were too hard for these patterns; they count as not matching those titles:";
const std::string kPolishFirstLine =
    "Niektóre tytuły okazały się zbyt trudne dla tych wzorców; uznano, że wzorce do nich nie "
    "pasują:";

// Each entry holds the pattern, its section and key, the limit reached and PCRE2's message. The
// English text repeats that message, while the Polish text is chosen by the limit, so the two must
// agree here.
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
  // Keys run from 0 to 803. Only keys 0 to 9 get a line of their own, so the tail must count 804 -
  // 10 = 794.
  for (int key = 0; key < 804; ++key) {
    giveUps.push_back(
        {{"(a+)+$", "alert1", std::to_string(key)}, Limit::kMatch, "match limit exceeded"});
    if (key < 10) {
      expected +=
          "\nPattern \"(a+)+$\" at [alert1] " + std::to_string(key) + " (match limit exceeded)";
    }
  }
  EXPECT_EQ(DescribeGiveUpsInEnglish(giveUps).toStdString(), expected + "\n… and 794 more");
  // Only the tail is compared here, as the Polish lines for single patterns are checked in full
  // above.
  EXPECT_TRUE(DescribeGiveUps(giveUps).endsWith(QString::fromUtf8("\n… i 794 innych")));
}

TEST(PatternMessagesTest, CutALongPatternAtAHundredCharactersAndGiveOtherReasonsAsTheyAre) {
  // The pattern has 5 + 200 = 205 characters. The first 100, the 5 and then 95 times b, are kept,
  // and the ellipsis goes inside the closing quote.
  const std::string pattern = "(a+)+" + std::string(200, 'b');
  EXPECT_EQ(
      DescribeGiveUpsInEnglish({{{pattern, "alert1", "0"}, Limit::kMatch, "match limit exceeded"}})
          .toStdString(),
      kEnglishFirstLine + "\nPattern \"" + pattern.substr(0, 100) +
          "…\" at [alert1] 0 (match limit exceeded)");
  // kOther has no Polish phrase, so PCRE2's message is given after a Polish prefix instead of
  // being dropped.
  EXPECT_EQ(
      DescribeGiveUps({{{"(a+)+$", "alert1", "0"}, Limit::kOther, "heap limit exceeded"}})
          .toStdString(),
      kPolishFirstLine + "\nWzorzec \"(a+)+$\" w [alert1] 0 (błąd PCRE2: heap limit exceeded)");
}

// What compiling the pattern as the cycle does throws.
PatternError CompileError(const char* utf8, const char* section = "alert2") {
  try {
    // The pattern is compiled from Windows-1250 bytes, where ż is one byte. Offsets therefore
    // count characters: in "(pożar" the error is found after 6 of them and told as character 7,
    // whereas UTF-8 would give 8.
    CompiledPattern({ToWin1250(QString::fromUtf8(utf8)), section, "0"}, false);
  } catch (const PatternError& error) {
    return error;
  }
  // ADD_FAILURE does not leave the function, so an empty error is returned and the caller goes on
  // to its other rows with this one already marked as failed.
  ADD_FAILURE() << utf8 << " compiles";
  return PatternError({}, std::nullopt, 0, {});
}

TEST(PatternMessagesTest, APatternThatEndsAnUpdateIsToldInPolish) {
  const struct {
    const char* pattern;
    const char* polish;
  } cases[] = {
      {"(pożar",
       "Wzorzec \"(pożar\" w [alert2] 0, znak 7: niepoprawne wyrażenie regularne: brak "
       "nawiasu zamykającego „)”"},
      {"", "Pusty wzorzec w [alert2] 0."},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DescribePatternError(CompileError(test.pattern)), QString::fromUtf8(test.polish));
  }
  // This error carries no place, so the sentence ends without the section and key that the empty
  // pattern above is told with.
  EXPECT_EQ(DescribePatternError(PatternError({}, std::nullopt, 0, "No pattern was set")),
            QString::fromUtf8("Pusty wzorzec."));
}

TEST(PatternMessagesTest, TheErrorsPeopleMeetMostAreInPolishAndTheRestInPcre2sWords) {
  // A problem that starts with an ASCII parenthesis marks a row with no Polish words. The rows
  // that start with a Polish opening quote do not count, because that quote begins with another
  // byte.
  const struct {
    const char* pattern;
    const char* problem;
  } cases[] = {
      {"(pożar", "brak nawiasu zamykającego „)”"},
      {"(?i", "brak nawiasu zamykającego „)”"},
      {"pożar)", "nawias „)” bez nawiasu otwierającego"},
      {"[abc", "brak nawiasu „]” zamykającego klasę znaków"},
      {"*pożar", "powtórzenie „*”, „+”, „?” lub „{}” nie ma czego powtarzać"},
      {"a{2}{3}", "powtórzenie „*”, „+”, „?” lub „{}” nie ma czego powtarzać"},
      {"pożar\\", "znak „\\” na końcu wzorca"},
      {"[z-a]", "odwrócony zakres w klasie znaków, np. [z-a]"},
      {"a\\m", "nieznany znak po „\\”"},
      {"(?<=a+)b", "„(?<=…)” i „(?<!…)” muszą mieć stałą długość"},
      {"(?z)", "nieznany znak po „(?” lub „(?-”"},
      {"(?-z)", "nieznany znak po „(?” lub „(?-”"},
      {"(?Px)", "nieznany znak po „(?P”"},
      {"x{5,2}", "odwrócone liczby w „{}”, np. {5,2}"},
      {"a{99999}", "za duża liczba w „{}”"},
      {"[\\B]", "tego znaku po „\\” nie może być w klasie znaków"},
      {"[\\d-z]", "niepoprawny zakres w klasie znaków"},
      {"[:alpha:]", "klasa POSIX, np. [:alpha:], może stać tylko w nawiasach „[ ]”"},
      {"[[:foo:]]", "nieznana nazwa klasy POSIX"},
      {"(a)\\2", "odwołanie do grupy, której nie ma"},
      {"(?#abc", "brak nawiasu „)” po komentarzu „(?#”"},
      {"\\x{100}",
       "(PCRE2: character code point value in \\x{} or \\o{} is too large)"},  // no Polish
  };
  for (const auto& test : cases) {
    const PatternError error = CompileError(test.pattern);
    const QString problem = PatternProblem(false, error.Code(), error.Message());
    // Polish words follow a colon, while PCRE2's own words follow a space and bring their own
    // parentheses.
    EXPECT_EQ(problem, QString::fromUtf8("niepoprawne wyrażenie regularne") +
                           (test.problem[0] == '(' ? " " : ": ") + QString::fromUtf8(test.problem))
        << test.pattern;
    // This checks both directions: PCRE2's text must appear when there is no Polish wording and
    // must not appear when there is one.
    EXPECT_EQ(DescribePatternError(error).contains(QString::fromStdString(error.Message())),
              test.problem[0] == '(')
        << test.pattern;
    // tekvino-cli tells PCRE2's own words.
    EXPECT_TRUE(std::string(error.what()).ends_with(": " + error.Message())) << test.pattern;
    EXPECT_EQ(PcreWords(error.Message()), "PCRE2: " + QString::fromStdString(error.Message()));
  }
}

TEST(PatternMessagesTest, ListTheFirstLinesAndHowManyMoreThereAre) {
  // An empty list gives an empty text, and a list exactly as long as the limit gets no tail. One
  // line over the limit gives a count of 3 - 2 = 1.
  EXPECT_EQ(WithTheRest({}, 10), QString());
  EXPECT_EQ(WithTheRest({"a", "b"}, 2), QStringLiteral("a\nb"));
  EXPECT_EQ(WithTheRest({"a", "b", "c"}, 2), QString::fromUtf8("a\nb\n… i 1 innych"));
}

}  // namespace
}  // namespace tekvino
