// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextOps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/FeedLabel.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Checks the text helpers mostly from tables: a struct describes one row, and a loop passes each
// row to the function and prints its input on a mismatch. The expectations do not stop the loop,
// so one run shows all the failing rows. Texts are Windows-1250 or Latin-2 bytes, which is why
// letters outside ASCII are written as hex escapes and why indexes count bytes.
struct FindCase {
  std::string_view text;
  std::string_view needle;
  CaseSensitivity sensitivity;
  std::optional<std::size_t> index;
};

// Two digits stand before "http" in the first row, so its index is 2. An empty needle is found at
// 0, and a needle longer than the text is not found.
constexpr FindCase kFindCases[] = {
    {"31http://a.pl", "http", CaseSensitivity::kSensitive, 2},
    {"31HTTP://a.pl", "http", CaseSensitivity::kSensitive, std::nullopt},
    {"31HTTP://a.pl", "http", CaseSensitivity::kIgnoreAscii, 2},
    {"abca", "a", CaseSensitivity::kSensitive, 0},
    {"abc", "abcd", CaseSensitivity::kSensitive, std::nullopt},
    {"abc", "", CaseSensitivity::kSensitive, 0},
    {"", "x", CaseSensitivity::kSensitive, std::nullopt},
    // Only ASCII letters fold: Ą and ą stay different.
    {"\xA5", "\xB9", CaseSensitivity::kIgnoreAscii, std::nullopt},
};

TEST(TextOpsTest, FindGivesTheIndexOfTheFirstOccurrence) {
  for (const auto& row : kFindCases) {
    EXPECT_EQ(Find(row.text, row.needle, row.sensitivity), row.index)
        << row.needle << " in " << row.text;
  }
}

// The cut starts at from and ends before the character at before. Without a before it runs to the
// end of the text. An absent cut means that an index lies outside the text, which differs from an
// empty cut.
struct BetweenCase {
  std::size_t from;
  std::optional<std::size_t> before;
  std::optional<std::string_view> cut;
};

// The text is "abcdefghij" (10 characters).
constexpr BetweenCase kBetweenCases[] = {
    {3, 7, "defg"},                   // characters 3 to 6
    {0, 7, "abcdefg"},                // from the start
    {3, std::nullopt, "defghij"},     // to the end
    {0, std::nullopt, "abcdefghij"},  // the whole text
    {10, std::nullopt, ""},           // nothing after the last character
    {0, 9, "abcdefghi"},              // up to the last character
    {5, 5, ""},                       // nothing before the character it starts at
    {7, 2, ""},                       // crossed indexes
    {11, 7, std::nullopt},            // from beyond the end: the caller keeps what it had
    {3, 10, std::nullopt},            // before no character of the text: the same
    {11, 10, std::nullopt},
};

TEST(TextOpsTest, BetweenCutsFromAnIndexToTheCharacterAtAnother) {
  for (const auto& row : kBetweenCases) {
    // 999 merely stands for an absent before in the failure message.
    EXPECT_EQ(Between("abcdefghij", row.from, row.before), row.cut)
        << "from=" << row.from << " before=" << row.before.value_or(999);
  }
}

TEST(TextOpsTest, BetweenOfAnEmptyTextIsEmptyOnlyWithoutABeforeIndex) {
  EXPECT_EQ(Between("", 0, std::nullopt), std::string_view());
  EXPECT_EQ(Between("", 1, std::nullopt), std::nullopt);
  // Here before has to name an existing character, and an empty text has none, not even at 0.
  // Starting at 0 without a before is allowed, as from may equal the length.
  EXPECT_EQ(Between("", 0, 0), std::nullopt);
}

struct ReplaceAllCase {
  std::string_view text;
  std::string_view from;
  std::string_view to;
  CaseSensitivity sensitivity;
  std::string_view result;
};

// In "&amp;amp;" the first five characters become "&", and the "amp;" left behind makes a new
// "&amp;" that must stay. An empty search text changes nothing, and the replacement goes in
// exactly as given, whatever the case of the match.
constexpr ReplaceAllCase kReplaceAllCases[] = {
    {"Tom &amp; Jerry &amp;", "&amp;", "&", CaseSensitivity::kSensitive, "Tom & Jerry &"},
    {"Tom &AMP; Jerry", "&amp;", "&", CaseSensitivity::kSensitive, "Tom &AMP; Jerry"},
    {"Tom &AMP; Jerry", "&amp;", "&", CaseSensitivity::kIgnoreAscii, "Tom & Jerry"},
    {"HTTPS://a.pl/https", "https", "http", CaseSensitivity::kIgnoreAscii, "http://a.pl/http"},
    // The replacement is not searched again.
    {"aaa", "a", "aa", CaseSensitivity::kSensitive, "aaaaaa"},
    {"&amp;amp;", "&amp;", "&", CaseSensitivity::kSensitive, "&amp;"},
    {"abc", "", "x", CaseSensitivity::kSensitive, "abc"},
    {"", "a", "b", CaseSensitivity::kSensitive, ""},
    {"[br]a[BR]", "[br]", "", CaseSensitivity::kIgnoreAscii, "a"},
};

TEST(TextOpsTest, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
  for (const auto& row : kReplaceAllCases) {
    EXPECT_EQ(ReplaceAll(row.text, row.from, row.to, row.sensitivity), row.result) << row.text;
  }
}

struct TrimCase {
  std::string_view text;
  std::string_view trimmed;
};

// The literals with 0xA0 are split because a hex escape takes every hex digit that follows, so an
// "a" right after it would become part of the number.
constexpr TrimCase kTrimCases[] = {
    {"  a b  ", "a b"},
    {"\t\r\n a\x01", "a"},
    {"\xA0"
     "a\xA0",
     "\xA0"
     "a\xA0"},  // a no-break space is no blank here
    {"   ", ""},
    {"", ""},
};

TEST(TextOpsTest, TrimDropsBlanksAndControlsAtBothEnds) {
  for (const auto& row : kTrimCases) {
    EXPECT_EQ(Trim(row.text), row.trimmed) << row.text;
  }
}

TEST(TextOpsTest, Latin2ToWin1250RepairsTheSixLettersThatDiffer) {
  // In order these are Ą, Ś, Ź, ą, ś and ź, first by their Latin-2 codes and then by their
  // Windows-1250 codes.
  EXPECT_EQ(Latin2ToWin1250("\xA1\xA6\xAC\xB1\xB6\xBC"), "\xA5\x8C\x8F\xB9\x9C\x9F");
  // Letters whose codes the two code pages share stay as they are.
  const std::string shared = "\xA3\xB3\xC6\xE6\xCA\xEA\xD1\xF1\xD3\xF3\xAF\xBF abc";
  EXPECT_EQ(Latin2ToWin1250(shared), shared);
}

// Latin-2 has controls from 0x80 to 0x9F where Windows-1250 has signs such as € at 0x80, so bytes
// passed on unchanged would show up as characters.
TEST(TextOpsTest, Latin2ToWin1250BlanksTheControlsOfIso) {
  EXPECT_EQ(Latin2ToWin1250("a\x80\x85\x9F"
                            "b"),
            "a   b");
}

struct BlankCase {
  std::string_view text;
  std::string_view blanked;
};

// Controls turn into blanks one for one, so a CR LF pair gives two. The five bytes to which
// Windows-1250 assigns no character turn into question marks, and the no-break space 0xA0 stays.
constexpr BlankCase kBlankCases[] = {
    {"a\tb\r\nc\x01", "a b  c "},
    {"a\x7F"
     "b",
     "a b"},
    {"\x81\x83\x88\x90\x98", "?????"},
    {"\x80\x84\x85\x8A\x9F\xA0\xB9\xFF", "\x80\x84\x85\x8A\x9F\xA0\xB9\xFF"},
    {"plain ASCII ~", "plain ASCII ~"},
};

TEST(TextOpsTest, BlankControlCharactersBlanksControlsAndMarksBytesWithoutACharacter) {
  for (const auto& row : kBlankCases) {
    // The function changes its argument in place, so each row needs a copy of its own.
    std::string text(row.text);
    BlankControlCharacters(text);
    EXPECT_EQ(text, row.blanked) << row.text;
  }
}

TEST(TextOpsTest, Latin2ToWin1250TurnsAnIsoTitleIntoPolish) {
  // Some plain letters are written as \x64 and \x61 because "d" and "a" would otherwise be read as
  // more digits of the escape before them.
  EXPECT_EQ(Win1250ToUtf8(Latin2ToWin1250("\xA6wi\xEAto \xBCr\xF3\x64\xB3\x61 w \xA1\x64\x61miu")),
            "Święto źródła w Ądamiu");
}

struct FeedLabelCase {
  std::string_view url;
  std::string_view label;
};

// The label is the second name from the right, in the case it was written in. A port goes away
// with the last name, as in "com:8080", but stays when the host has no dot. An empty host still
// gives the colon and blank.
constexpr FeedLabelCase kFeedLabelCases[] = {
    {"http://www.onet.pl/rss.xml", "onet: "},
    {"http://wiadomosci.onet.pl/kraj/rss.xml", "onet: "},  // three labels: the middle one
    {"http://a.b.example.com/", "example: "},
    {"https://www.tvn24.pl/najnowsze.xml", "tvn24: "},
    {"HTTPS://WWW.Gazeta.pl", "Gazeta: "},
    {"http://localhost:8080/feed", "localhost:8080: "},  // no dot: the whole host
    {"http://example.com:8080/feed", "example: "},
    {"http://intranet", "intranet: "},
    {"www.", ": "},
    {"", ": "},
    {"http://", ": "},
    {"https://news.bbc.co.uk/rss", "co: "},  // the second level counted from the right
};

TEST(TextOpsTest, FeedLabelIsTheSecondLevelNameOfTheHost) {
  for (const auto& row : kFeedLabelCases) {
    EXPECT_EQ(FeedLabel(row.url), row.label) << row.url;
  }
}

}  // namespace
}  // namespace tekvino
