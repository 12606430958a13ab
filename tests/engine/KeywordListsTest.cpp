// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ConfigFile.h"
#include "engine/Win1250.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks the step between an IniFile and the keyword lists: reading them out, and writing edited
// lists back without disturbing the rest of the file. Reading goes by key number, so 0, 3 and 5
// come out in that order although the file has 5 first, and key 201 is left out. Writing is
// checked on the bytes and then by reading them again, so both directions have to agree.
TEST(KeywordListsTest, ReadsEachSectionInKeyOrderWithGapsAndEmptyValues) {
  const KeywordLists keywords = ReadKeywordLists(
      IniFile::Parse("[alert2]\n5=zebra\n0=Beta\n3=\n201=past the last key\n[wyjatki]\n0=w\n"));
  EXPECT_EQ(keywords.lists[1],
            (std::vector<PatternEntry>{
                {"Beta", "alert2", "0"}, {"", "alert2", "3"}, {"zebra", "alert2", "5"}}));
  EXPECT_EQ(TextsOf(keywords.lists[kExclusionList]), std::vector<std::string>{"w"});
  EXPECT_TRUE(keywords.lists[0].empty());
  EXPECT_FALSE(keywords.polishLetters);
}

TEST(KeywordListsTest, PolishLettersAreOnOnlyWhenTheFileSaysSo) {
  // Both 1 and 0x1 switch it on, while 0, a word and a missing key leave it off. ReadKeywordLists
  // and LoadConfig must give the same answer for each row.
  const std::vector<std::pair<std::string, bool>> rows = {
      {"", false},
      {"[config]\nPolskieLitery=1\n", true},
      {"[config]\nPolskieLitery=0\n", false},
      {"[config]\nPolskieLitery=tak\n", false},
      {"[CONFIG]\npolskielitery=0x1\n", true},
  };
  for (const auto& [file, expected] : rows) {
    const IniFile ini = IniFile::Parse(file);
    EXPECT_EQ(ReadKeywordLists(ini).polishLetters, expected) << file;
    EXPECT_EQ(LoadConfig(ini, ',').keywords.polishLetters, expected) << file;
  }
}

struct RoundTripCase {
  const char* name;
  std::string before;  // the file's own bytes
  std::string after;
};

// The lists as a person edits them: [alert4] reordered with a Polish pattern added,
// [wyjatki] emptied, [alert1] new, PolskieLitery on.
KeywordLists Edited() {
  // The lists not set here stay empty, so writing them clears [wyjatki]. The pattern with blanks
  // at its ends has to be quoted in the file, while the lone quote is written bare.
  KeywordLists keywords;
  keywords.lists[0] = PatternsIn("alert1", {"nowy"});
  keywords.lists[3] = PatternsIn("alert4", {"zamach", Win1250("pożar"), " spacja ", "\""});
  keywords.polishLetters = true;
  return keywords;
}

// A comment stays in its section; keys are written after the section's header.
TEST(KeywordListsTest, WritingKeepsEveryOtherLineEncodingAndLineEnd) {
  // Keys are numbered afresh from 0, so 7 and 2 in the first row become 0 to 3. Missing sections
  // go to the end, [alert1] before [config], with the line ending and encoding the file already
  // has.
  const std::string pozarWin1250 = Win1250("pożar");
  const std::vector<RoundTripCase> rows = {
      {"LF, UTF-8",
       "; lists\n[config]\nCzas=5\n[alert4]\n; the worst\n7=pożar\n2=zamach\n[wyjatki]\n0=sport\n"
       "[adres]\n0=http://example.pl/rss\n",
       "; lists\n[config]\nCzas=5\nPolskieLitery=1\n[alert4]\n0=zamach\n1=pożar\n2=\" spacja "
       "\"\n3=\"\n"
       "; the worst\n[wyjatki]\n[adres]\n0=http://example.pl/rss\n\n[alert1]\n0=nowy\n"},
      {"CRLF, UTF-8", "[alert4]\r\n0=zamach\r\n[config]\r\nPolskieLitery=0\r\n",
       "[alert4]\r\n0=zamach\r\n1=pożar\r\n2=\" spacja "
       "\"\r\n3=\"\r\n[config]\r\nPolskieLitery=1\r\n"
       "\r\n[alert1]\r\n0=nowy\r\n"},
      {"CR, Windows-1250", "[alert4]\r0=" + pozarWin1250 + "\r",
       "[alert4]\r0=zamach\r1=" + pozarWin1250 +
           "\r2=\" spacja \"\r3=\"\r\r[alert1]\r0=nowy\r"
           "\r[config]\rPolskieLitery=1\r"},
  };
  for (const RoundTripCase& row : rows) {
    IniFile ini = IniFile::Parse(row.before);
    WriteKeywordLists(ini, Edited());
    EXPECT_EQ(ini.Bytes(), row.after) << row.name;
    // What is written reads back as it was edited.
    KeywordLists read = ReadKeywordLists(IniFile::Parse(ini.Bytes()));
    // Compares the texts alone, not the section and key stored with each pattern.
    for (std::size_t list = 0; list < kKeywordListCount; ++list) {
      EXPECT_EQ(TextsOf(read.lists[list]), TextsOf(Edited().lists[list])) << row.name << list;
    }
    EXPECT_TRUE(read.polishLetters) << row.name;
  }
}

}  // namespace
}  // namespace tekvino
