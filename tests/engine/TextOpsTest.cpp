#include "engine/TextOps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/FeedLabel.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

struct PosCase {
  std::string_view needle;
  std::string_view text;
  CaseSensitivity sensitivity;
  std::size_t position;
};

constexpr PosCase kPosCases[] = {
    {"http", "31http://a.pl", CaseSensitivity::kSensitive, 3},
    {"http", "31HTTP://a.pl", CaseSensitivity::kSensitive, 0},
    {"http", "31HTTP://a.pl", CaseSensitivity::kIgnoreAscii, 3},
    {"a", "abca", CaseSensitivity::kSensitive, 1},
    {"abcd", "abc", CaseSensitivity::kSensitive, 0},
    {"", "abc", CaseSensitivity::kSensitive, 0},
    {"x", "", CaseSensitivity::kSensitive, 0},
    // Only ASCII letters fold: Ą and ą stay different.
    {"\xB9", "\xA5", CaseSensitivity::kIgnoreAscii, 0},
};

TEST(TextOpsTest, PosGivesTheOneBasedPlaceOfTheFirstOccurrence) {
  for (const auto& row : kPosCases) {
    EXPECT_EQ(Pos(row.needle, row.text, row.sensitivity), row.position)
        << row.needle << " in " << row.text;
  }
}

struct CopyBetweenCase {
  std::size_t a;
  std::size_t b;
  std::string_view result;
};

// The text is "abcdefghij" (10 characters); the result starts as "previous".
constexpr CopyBetweenCase kCopyBetweenCases[] = {
    {3, 8, "defg"},        // characters 4 to 7
    {1, 8, "abcdefg"},     // from the start
    {0, 8, "abcdefg"},     // from the start
    {3, 0, "defghij"},     // to the end
    {0, 0, "abcdefghij"},  // the whole text
    {10, 0, ""},           // nothing after the last character
    {0, 10, "abcdefghi"},  // up to the last character
    {5, 6, ""},            // nothing strictly between neighbours
    {8, 3, ""},            // crossed positions
    {12, 8, "previous"},   // a beyond the end: unchanged
    {3, 11, "previous"},   // b beyond the end: unchanged
    {11, 11, "previous"},
};

TEST(TextOpsTest, CopyBetweenTakesTheCharactersStrictlyBetweenTwoPositions) {
  for (const auto& row : kCopyBetweenCases) {
    std::string result = "previous";
    CopyBetween("abcdefghij", row.a, row.b, result);
    EXPECT_EQ(result, row.result) << "a=" << row.a << " b=" << row.b;
  }
}

TEST(TextOpsTest, CopyBetweenOfAnEmptyTextEmptiesTheResultOnlyForZeroPositions) {
  std::string result = "previous";
  CopyBetween("", 1, 0, result);
  EXPECT_EQ(result, "previous");
  CopyBetween("", 0, 0, result);
  EXPECT_EQ(result, "");
}

struct ReplaceAllCase {
  std::string_view text;
  std::string_view from;
  std::string_view to;
  CaseSensitivity sensitivity;
  std::string_view result;
};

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
  EXPECT_EQ(Latin2ToWin1250("\xA1\xA6\xAC\xB1\xB6\xBC"), "\xA5\x8C\x8F\xB9\x9C\x9F");
  // Letters whose codes the two code pages share stay as they are.
  const std::string shared = "\xA3\xB3\xC6\xE6\xCA\xEA\xD1\xF1\xD3\xF3\xAF\xBF abc";
  EXPECT_EQ(Latin2ToWin1250(shared), shared);
}

TEST(TextOpsTest, Latin2ToWin1250TurnsAnIsoTitleIntoPolish) {
  EXPECT_EQ(Win1250ToUtf8(Latin2ToWin1250("\xA6wi\xEAto \xBCr\xF3\x64\xB3\x61 w \xA1\x64\x61miu")),
            "Święto źródła w Ądamiu");
}

struct FeedLabelCase {
  std::string_view url;
  std::string_view label;
};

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
