// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg/DesktopExec.h"

#include <gtest/gtest.h>

#include "tests/platform/QStringPrinter.h"

#include <optional>
#include <ostream>
#include <string>

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;

// Checks both directions of the Exec value in a desktop entry: ExecValueFor writes a program path
// into it and ProgramInExecValue gets the path back. The first table is run both ways, so writing
// and reading must agree on it. The second covers values that ExecValueFor would not write but
// that a hand-written entry may hold, including those that name no usable program.
struct QuotingCase {
  const char* name;
  QString program;
  QString value;  // as it stands after "Exec=" in the file
};

void PrintTo(const QuotingCase& test, std::ostream* out) { *out << test.name; }

// Two layers of escaping apply. Inside quotes, a quote, dollar, backtick or backslash gets a
// backslash, and then each backslash is doubled for the file: one backslash becomes two and then
// four. Tab and line break belong to the second layer only and get a single backslash. A percent
// sign is doubled with or without quotes. The C++ literals double each backslash once more, so
// eight in the source are four in the file.
const QuotingCase kQuotingCases[] = {
    {"PlainPathAsItIs", u"/usr/bin/tekvino"_s, u"/usr/bin/tekvino"_s},
    {"SpacesQuoted", u"/home/jan/Moje programy/tekvino"_s,
     u"\"/home/jan/Moje programy/tekvino\""_s},
    {"DoubleQuoteEscapedTwice", u"/opt/\"nowy\"/tekvino"_s, u"\"/opt/\\\\\"nowy\\\\\"/tekvino\""_s},
    {"DollarEscapedTwice", u"/opt/$HOME/tekvino"_s, u"\"/opt/\\\\$HOME/tekvino\""_s},
    {"BacktickEscapedTwice", u"/opt/`id`/tekvino"_s, u"\"/opt/\\\\`id\\\\`/tekvino\""_s},
    {"BackslashBecomesFour", u"/opt/a\\b/tekvino"_s, u"\"/opt/a\\\\\\\\b/tekvino\""_s},
    {"PercentDoubled", u"/opt/100%/tekvino"_s, u"/opt/100%%/tekvino"_s},
    {"PercentDoubledInQuotes", u"/opt/100 %/tekvino"_s, u"\"/opt/100 %%/tekvino\""_s},
    {"PolishLettersAsTheyAre", u"/home/łucja/Pobrane/żółć/tekvino"_s,
     u"/home/łucja/Pobrane/żółć/tekvino"_s},
    {"ApostropheQuoted", u"/opt/it's/tekvino"_s, u"\"/opt/it's/tekvino\""_s},
    {"ShellSyntaxQuoted", u"/opt/a;b&c|d<e>f(g)*?~#/tekvino"_s,
     u"\"/opt/a;b&c|d<e>f(g)*?~#/tekvino\""_s},
    {"TabAndNewLineQuotedAndEscaped", u"/opt/a\tb\nc/tekvino"_s, u"\"/opt/a\\tb\\nc/tekvino\""_s},
    {"EverythingAtOnce", u"/home/łucja/Mój \"$katalog\" 50% \\ `x`/tekvino"_s,
     u"\"/home/łucja/Mój \\\\\"\\\\$katalog\\\\\" 50%% \\\\\\\\ \\\\`x\\\\`/tekvino\""_s},
};

class ExecQuotingTest : public testing::TestWithParam<QuotingCase> {};

TEST_P(ExecQuotingTest, WritesTheQuotedValue) {
  EXPECT_EQ(ExecValueFor(GetParam().program), GetParam().value);
}

// The same table read backwards: undoing both layers must give exactly the path it started from.
TEST_P(ExecQuotingTest, ReadsTheProgramBack) {
  EXPECT_EQ(ProgramInExecValue(GetParam().value), GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(DesktopExec, ExecQuotingTest, testing::ValuesIn(kQuotingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadingCase {
  const char* name;
  QString value;
  // No value when the text names no usable program.
  std::optional<QString> program;
};

void PrintTo(const ReadingCase& test, std::ostream* out) { *out << test.name; }

// The file's own escapes are undone before the value is split, so \s turns into a blank that ends
// the program: /opt/a\sb gives /opt/a. A doubled backslash becomes one, which outside quotes takes
// the next character as it is and inside quotes stays before an ordinary one. An unclosed quote, a
// field code or lone percent in the program, and an empty program give nothing.
const ReadingCase kReadingCases[] = {
    {"ArgumentsAfterTheProgram", u"/usr/bin/tekvino --cichy"_s, u"/usr/bin/tekvino"_s},
    {"FieldCodeAfterTheProgram", u"/usr/bin/tekvino %U"_s, u"/usr/bin/tekvino"_s},
    {"QuotedProgramWithArguments", u"\"/opt/Moje programy/tekvino\" --cichy"_s,
     u"/opt/Moje programy/tekvino"_s},
    {"NameWithoutFolder", u"tekvino"_s, u"tekvino"_s},
    {"LeadingBlanks", u"  \t/usr/bin/tekvino"_s, u"/usr/bin/tekvino"_s},
    {"EscapedSpaceSplitsArguments", u"/opt/a\\sb"_s, u"/opt/a"_s},
    {"BackslashOutsideQuotesTakesNextCharacter", u"/opt/a\\\\ b/tekvino"_s, u"/opt/a b/tekvino"_s},
    {"BackslashInQuotesBeforeOrdinaryCharacterStays", u"\"/opt/a\\\\b c\""_s, u"/opt/a\\b c"_s},
    {"QuotedPartInsideArgument", u"/opt/\"Moje programy\"/tekvino"_s,
     u"/opt/Moje programy/tekvino"_s},
    {"UnclosedQuote", u"\"/opt/Moje programy/tekvino"_s, std::nullopt},
    {"FieldCodeInProgram", u"/opt/%f/tekvino"_s, std::nullopt},
    {"LonePercentAtEnd", u"/opt/tekvino%"_s, std::nullopt},
    {"EmptyQuotes", u"\"\" /usr/bin/tekvino"_s, std::nullopt},
    {"Empty", u""_s, std::nullopt},
    {"OnlyBlanks", u"   "_s, std::nullopt},
};

class ExecReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ExecReadingTest, FindsTheProgram) {
  EXPECT_EQ(ProgramInExecValue(GetParam().value), GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(DesktopExec, ExecReadingTest, testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
