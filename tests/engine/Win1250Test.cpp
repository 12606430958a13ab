// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Win1250.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tekvino {
namespace {

// Checks the conversion between UTF-8 and Windows-1250, the validity test for UTF-8, and casing
// and comparison of code page text. A conversion returns a text and a valid flag, and the tests
// keep two outcomes apart: a character the code page lacks gives a question mark in a valid
// result, while malformed input gives an invalid result without text. The casing tests convert
// their UTF-8 literals first, since those functions work on code page bytes.
struct CodePageCase {
  std::string_view utf8;
  std::string_view win1250;
};

// Every Polish letter, and characters from each corner of the upper half.
constexpr CodePageCase kCodePageCases[] = {
    {"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
    {"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
    {"€„”–—…", "\x80\x84\x94\x96\x97\x85"},
    {"¦§©«»°±·", "\xA6\xA7\xA9\xAB\xBB\xB0\xB1\xB7"},
    {"Šš Žž Čč Řř ßÄäÖöÜü", "\x8A\x9A \x8E\x9E \xC8\xE8 \xD8\xF8 \xDF\xC4\xE4\xD6\xF6\xDC\xFC"},
    {"× ÷ ˙ ˇ", "\xD7 \xF7 \xFF \xA1"},
    {"plain ASCII <item>", "plain ASCII <item>"},
};

TEST(Win1250Test, ConvertsBetweenUtf8AndTheCodePage) {
  for (const auto& row : kCodePageCases) {
    const Utf8Conversion converted = Utf8ToWin1250(row.utf8);
    EXPECT_TRUE(converted.valid) << row.utf8;
    EXPECT_EQ(converted.text, row.win1250) << row.utf8;
    EXPECT_EQ(Win1250ToUtf8(row.win1250), row.utf8) << row.utf8;
  }
}

TEST(Win1250Test, EveryByteSurvivesTheRoundTripThroughUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    // Built from a count and a character, so that byte 0 also gives a text of length one.
    const std::string original(1, static_cast<char>(byte));
    const std::string utf8 = Win1250ToUtf8(original);
    EXPECT_TRUE(IsValidUtf8(utf8)) << byte;
    EXPECT_EQ(Utf8ToWin1250(utf8).text, original) << byte;
  }
}

TEST(Win1250Test, UndefinedBytesMapToTheControlOfTheSameValue) {
  for (const unsigned char undefined : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    // The table starts at byte 0x80, hence the subtraction: byte 0x81 is entry 1.
    EXPECT_EQ(Win1250UpperHalf()[undefined - 0x80], undefined);
  }
  EXPECT_EQ(Win1250UpperHalf()[0xA5 - 0x80], u'Ą');
  EXPECT_EQ(Win1250UpperHalf()[0x80 - 0x80], u'€');
}

struct MissingCharacterCase {
  std::string_view utf8;
  std::string_view win1250;
};

// The marks count characters, not bytes: the six Cyrillic letters take twelve bytes and give six
// marks, and the emoji takes four bytes and gives one.
constexpr MissingCharacterCase kMissingCharacterCases[] = {
    {"→", "?"},                       // arrows
    {"Привет", "??????"},             // Cyrillic
    {"a😀b", "a?b"},                   // beyond the basic plane
    {"\xEF\xBB\xBF<rss>", "?<rss>"},  // a byte order mark is a character like any other
    {"ñ", "?"},  // looks like ń, which the code page has, but is another letter
};

TEST(Win1250Test, C1ControlsBecomeBlanksButForTheBytesWithoutACharacter) {
  // These three controls have no byte of their own, since the code page uses 0x80, 0x85 and 0x9F
  // for characters.
  EXPECT_EQ(Utf8ToWin1250("a\u0080\u0085\u009F"
                          "b")
                .text,
            "a   b");
  // The code page has no character at 0x81 and 0x90, so these controls keep their value as a byte.
  // The round trip of every byte depends on this.
  EXPECT_EQ(Utf8ToWin1250("\u0081\u0090").text, "\x81\x90");
  for (const unsigned char undefined : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    // The cast to int makes the message show a number instead of a raw byte.
    EXPECT_FALSE(HasWin1250Character(static_cast<char>(undefined))) << int{undefined};
  }
  for (const unsigned char defined : {0x20, 0x7E, 0x80, 0x85, 0x9F, 0xA0, 0xFF}) {
    EXPECT_TRUE(HasWin1250Character(static_cast<char>(defined))) << int{defined};
  }
}

TEST(Win1250Test, CharactersTheCodePageLacksBecomeQuestionMarks) {
  for (const auto& row : kMissingCharacterCases) {
    const Utf8Conversion converted = Utf8ToWin1250(row.utf8);
    EXPECT_TRUE(converted.valid) << row.utf8;
    EXPECT_EQ(converted.text, row.win1250) << row.utf8;
  }
}

struct MalformedCase {
  std::string_view bytes;
  std::string_view fault;
};

// The overlong rows spell a slash in more bytes than it needs, which UTF-8 forbids even though the
// bits could be decoded.
constexpr MalformedCase kMalformedCases[] = {
    {"\xC0\xAF", "overlong two-byte slash"},
    {"\xE0\x80\xAF", "overlong three-byte slash"},
    {"\xF0\x80\x80\xAF", "overlong four-byte slash"},
    {"\xED\xA0\x80", "high surrogate"},
    {"\xED\xBF\xBF", "low surrogate"},
    {"\xF4\x90\x80\x80", "beyond U+10FFFF"},
    {"\xF8\x88\x80\x80\x80", "five-byte form"},
    {"abc\xE2\x82", "cut short at the end"},
    {"\xC4 ok", "cut short before a blank"},
    {"\x80", "lone continuation byte"},
    {"za\xBF\xF3\xB3\xE6", "Windows-1250 text"},
};

TEST(Win1250Test, RejectsMalformedUtf8) {
  for (const auto& row : kMalformedCases) {
    EXPECT_FALSE(IsValidUtf8(row.bytes)) << row.fault;
    const Utf8Conversion converted = Utf8ToWin1250(row.bytes);
    EXPECT_FALSE(converted.valid) << row.fault;
    // No part of the text is given, not even the "abc" that comes before the cut sequence in one
    // row.
    EXPECT_EQ(converted.text, "") << row.fault;
  }
}

TEST(Win1250Test, AcceptsTheLimitsOfWellFormedUtf8) {
  // These are the first and last characters of the different sequence lengths, together with
  // U+D7FF and U+E000 on either side of the surrogates and U+10FFFF at the top. One step beyond
  // several of them lie the malformed rows above.
  for (const std::string_view bytes :
       {"", "\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
        "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(IsValidUtf8(bytes)) << bytes;
    EXPECT_TRUE(Utf8ToWin1250(bytes).valid) << bytes;
  }
}

struct CaseFoldCase {
  std::string_view lower;
  std::string_view upper;
};

constexpr CaseFoldCase kLocaleCaseCases[] = {
    {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
    {"šťžľŕáâăäĺçčéëěíîďđňôőöřůúűüýţ", "ŠŤŽĽŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢ"},
    {"ş", "Ş"},
};

// Folds in both directions, so each pair has to agree with itself: a letter raised but not lowered
// again would fail.
TEST(Win1250Test, LocaleCasingFoldsEveryLetterPairOfTheCodePage) {
  for (const auto& row : kLocaleCaseCases) {
    const std::string lower = Utf8ToWin1250(row.lower).text;
    const std::string upper = Utf8ToWin1250(row.upper).text;
    EXPECT_EQ(UpperWin1250(lower), upper) << row.lower;
    EXPECT_EQ(LowerWin1250(upper), lower) << row.upper;
  }
}

TEST(Win1250Test, LocaleCasingLeavesSignsAndUnpairedLettersAlone) {
  // × and ÷ are the bytes 0xD7 and 0xF7, 0x20 apart just like many letter pairs, so casing by a
  // plain offset would turn one into the other. ß and µ are letters whose capital is not a single
  // character of the code page.
  const std::string signs = Utf8ToWin1250("×÷ßµ€¦0123 -_.").text;
  EXPECT_EQ(UpperWin1250(signs), signs);
  EXPECT_EQ(LowerWin1250(signs), signs);
}

TEST(Win1250Test, AsciiCasingTouchesOnlyAsciiLetters) {
  const std::string mixed = Utf8ToWin1250("Łódź Zażółć").text;
  // Only "d" and "a" are raised here; ó, ź, ż, ł and ć keep their case because they lie outside
  // ASCII.
  EXPECT_EQ(UpperAscii(mixed), Utf8ToWin1250("ŁóDź ZAżółć").text);
  EXPECT_EQ(LowerAscii(mixed), Utf8ToWin1250("Łódź zażółć").text);
}

TEST(Win1250Test, TextsCompareWithOnlyAsciiLettersFolded) {
  EXPECT_EQ(CompareIgnoringAsciiCase("abc", "ABC"), 0);
  EXPECT_LT(CompareIgnoringAsciiCase("abc", "abd"), 0);
  EXPECT_LT(CompareIgnoringAsciiCase("ab", "abc"), 0);
  EXPECT_GT(CompareIgnoringAsciiCase("abc", "ab"), 0);
  // "ś" is byte 0x9C in Windows-1250: above "W" and "w" alike.
  EXPECT_GT(CompareIgnoringAsciiCase("- \x9C"
                                     "rednie",
                                     "- wysokie"),
            0);
  EXPECT_LT(CompareIgnoringAsciiCase("Alerty informacyjne", "Alerty wydarze\xF1"), 0);
  EXPECT_TRUE(EqualIgnoringAsciiCase("xmlUrl", "XMLURL"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("\xB9", "\xA5")) << "only ASCII letters fold";
  EXPECT_FALSE(EqualIgnoringAsciiCase("href", "hre"));
}

}  // namespace
}  // namespace tekvino
