// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedBody.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tekvino {
namespace {

// Pins down how FeedDocumentFromBody turns the raw bytes of a body into a document in
// Windows-1250, or into nothing when the body holds fewer than ten characters. Each BodyCase pairs
// a body with the exact bytes expected, and one parameterised test runs two suites of them: ASCII,
// UTF-8 and single-byte bodies first, then UTF-16 and UTF-32. A separate test passes the charset
// named by the server as a second argument. An absent expected value means that no document may
// come out, which is not the same as an empty one.
struct BodyCase {
  const char* behaviour;
  // A std::string because UTF-16 and UTF-32 put zero bytes inside the text. A plain literal would
  // end at the first of them, hence the s suffix on the wide cases.
  std::string body;
  std::optional<std::string> expected;
};

class FeedBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FeedBodyTest, MakesTheDocumentFromOneBody) {
  EXPECT_EQ(FeedDocumentFromBody(GetParam().body), GetParam().expected) << GetParam().behaviour;
}

// The limit of ten counts characters, not bytes. Five times C4 85 is ten bytes but five letters,
// too few as UTF-8, so the ten bytes pass as they came; four times is eight bytes and fails both
// ways. A hex escape swallows any hex digits after it, so mind the next letter when adding a case.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedBodyTest,
    ::testing::Values(
        BodyCase{"plain ASCII stays as it is", "<rss><item>", "<rss><item>"},
        BodyCase{"UTF-8 Polish letters become Windows-1250",
                 "<title>Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 "
                 "ja\xC5\xBA\xC5\x84</title>",
                 "<title>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1</title>"},
        BodyCase{"UTF-8 capitals become Windows-1250",
                 "<title>\xC5\x81\xC3\x93\xC5\xBB\xC4\x84 \xC5\x9A\xC5\xB9</title>",
                 "<title>\xA3\xD3\xAF\xA5 \x8C\x8F</title>"},
        BodyCase{"characters the code page lacks become question marks",
                 "<title>\xE6\x97\xA5\xE6\x9C\xAC \xE2\x82\xAC</title>", "<title>?? \x80</title>"},
        BodyCase{"Windows-1250 is taken byte for byte",
                 "<title>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9</title>",
                 "<title>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9</title>"},
        BodyCase{"ISO-8859-2 is taken byte for byte",
                 "<?xml encoding=\"iso-8859-2\"?><title>\xA1\xA6\xAC\xB1\xB6\xBC</title>",
                 "<?xml encoding=\"iso-8859-2\"?><title>\xA1\xA6\xAC\xB1\xB6\xBC</title>"},
        BodyCase{"a truncated UTF-8 sequence is taken byte for byte", "<title>abc\xC5</title>",
                 "<title>abc\xC5</title>"},
        BodyCase{"an overlong UTF-8 form is taken byte for byte", "<title>\xC0\xAF</title>",
                 "<title>\xC0\xAF</title>"},
        BodyCase{"ten characters are enough", "0123456789", "0123456789"},
        BodyCase{"nine characters are too few", "012345678", std::nullopt},
        BodyCase{"an empty body is too short", "", std::nullopt},
        BodyCase{"nine undecodable bytes are too few", "abc\xB9\xB9\xB9xyz", std::nullopt},
        BodyCase{"UTF-8 that shrinks below ten characters is taken as the bytes came",
                 "\xC4\x85\xC4\x85\xC4\x85\xC4\x85\xC4\x85",
                 "\xC4\x85\xC4\x85\xC4\x85\xC4\x85\xC4\x85"},
        BodyCase{"UTF-8 of four characters is too short in any form",
                 "\xC4\x85\xC4\x85\xC4\x85\xC4\x85", std::nullopt}));

using namespace std::string_literals;

// The first body has exactly ten characters, as its byte-order mark does not count. D83D DE00 is
// one character and gives one question mark, and so does DE00 without its partner. The last body
// is 20 bytes long with its mark and still gives nothing: wide text that is too short does not
// fall back to its raw bytes as UTF-8 does.
INSTANTIATE_TEST_SUITE_P(
    WideEncodings, FeedBodyTest,
    ::testing::Values(
        BodyCase{"UTF-16LE by its byte-order mark",
                 "\xFF\xFE<\0r\0s\0s\0>\0\x05\x01\x7C\x01<\0/\0r\0"s, "<rss>\xB9\xBF</r"},
        BodyCase{"UTF-16BE by its first character", "\0<\0r\0s\0s\0>\x01\x05\x01\x7C\0<\0/\0r"s,
                 "<rss>\xB9\xBF</r"},
        BodyCase{"UTF-32LE by its first character",
                 "<\0\0\0a\0\0\0b\0\0\0c\0\0\0d\0\0\0e\0\0\0f\0\0\0g\0\0\0h\0\0\0i\0\0\0"s,
                 "<abcdefghi"},
        BodyCase{"a pair of surrogates is one character the code page lacks",
                 "\xFE\xFF\0<\0a\xD8\x3D\xDE\x00\0b\0c\0d\0e\0f\0g\0>"s, "<a?bcdefg>"},
        BodyCase{"half a surrogate pair is no character",
                 "\xFE\xFF\0<\0a\xDE\x00\0b\0c\0d\0e\0f\0g\0>\0"s, "<a?bcdefg>"},
        BodyCase{"a last byte cut short is dropped", "\xFF\xFE<\0a\0b\0c\0d\0e\0f\0g\0h\0>\0\x00"s,
                 "<abcdefgh>"},
        BodyCase{"UTF-16 of nine characters is too short", "\xFF\xFE<\0a\0b\0c\0d\0e\0f\0g\0>\0"s,
                 std::nullopt}));

// Only the server can tell the encoding of a body whose first character is not ASCII.
TEST(FeedBodyCharsetTest, TakesTheEncodingTheServerNamed) {
  const std::string body = "\x05\x01<\0r\0s\0s\0>\0x\0y\0z\0<\0/\0"s;
  EXPECT_EQ(FeedDocumentFromBody(body, "UTF-16LE"), "\xB9<rss>xyz</");
  EXPECT_EQ(FeedDocumentFromBody(body, "utf-16le "), "\xB9<rss>xyz</");
  // Without a name, neither a byte-order mark nor a leading "<" gives the encoding away, so all 22
  // bytes come back unchanged, zeros included.
  EXPECT_EQ(FeedDocumentFromBody(body), body);
  // A server can be wrong about a body whose markup begins in single bytes.
  EXPECT_EQ(FeedDocumentFromBody("\n<rss>\xC4\x85</rss>", "UTF-16"), "\n<rss>\xB9</rss>");
}

}  // namespace
}  // namespace tekvino
