// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"

namespace tekvino {
namespace {

FeedChoice Choice(std::string address, std::array<bool, kEditorLevelCount> wanted) {
  return FeedChoice{std::move(address), wanted};
}

struct ChoiceEntryCase {
  const char* entry;
  FeedChoice choice;
  const char* written;  // with the level rows in their first order
};

const ChoiceEntryCase kChoiceEntryCases[] = {
    {"http://a.example.pl/rss", Choice("http://a.example.pl/rss", {1, 1, 1, 1, 1}),
     "http://a.example.pl/rss"},
    {"13http://a.example.pl/rss", Choice("http://a.example.pl/rss", {1, 0, 1, 0, 1}),
     "31http://a.example.pl/rss"},
    {"x2http://a.example.pl/rss", Choice("http://a.example.pl/rss", {1, 1, 0, 1, 1}),
     "2http://a.example.pl/rss"},
    {"01234http://a.example.pl/rss", Choice("http://a.example.pl/rss", {0, 0, 0, 0, 0}),
     "43210http://a.example.pl/rss"},
    // Without "http" the whole line is the address; digits typed in front of it stay part
    // of it, and the unwanted levels' digits go in front of them.
    {"3 ftp://a.example.pl", Choice("3 ftp://a.example.pl", {1, 1, 1, 1, 1}),
     "3 ftp://a.example.pl"},
};

TEST(FeedChoicesTest, LevelDigitsBecomeTicksAndComeBackReversedInRowOrder) {
  for (const auto& row : kChoiceEntryCases) {
    const FeedChoice choice = ChoiceFromEntry(row.entry);
    EXPECT_EQ(choice, row.choice) << row.entry;
    EXPECT_EQ(EntryFromChoice(choice), row.written) << row.entry;
  }
}

TEST(FeedChoicesTest, SortedLevelRowsOnlyReorderTheDigits) {
  const FeedChoice choice = Choice("http://a.example.pl/rss", {1, 0, 1, 0, 1});
  // The level rows sorted by caption stand 0, 3, 4, 2, 1.
  EXPECT_EQ(EntryFromChoice(choice, {0, 3, 4, 2, 1}), "13http://a.example.pl/rss");
  EXPECT_EQ(EntryFromChoice(Choice("http://b.example.pl", {0, 1, 1, 1, 1}), {4, 3, 2, 1, 0}),
            "0http://b.example.pl");
}

TEST(FeedChoicesTest, ConfirmedLinesAreTrimmedAndOnlyThoseReadBackAreKept) {
  EXPECT_EQ(
      ConfirmableLines({"  http://a.example.pl/rss\t", "", "http://a.p", "short", "0http://b.pl",
                        " 5 chars   ", "plain text line"}),
      (std::vector<std::string>{"http://a.example.pl/rss", "0http://b.pl", "plain text line"}));
  EXPECT_TRUE(ConfirmableLines({}).empty());
}

TEST(FeedChoicesTest, AtMost255FeedsAreConfirmed) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("http://feed" + std::to_string(i) + ".pl/rss");
  const std::vector<std::string> confirmed = ConfirmableLines(lines);
  ASSERT_EQ(confirmed.size(), 255U);
  EXPECT_EQ(confirmed.back(), "http://feed254.pl/rss");
}

TEST(FeedChoicesTest, WrittenEntriesReplaceTheSectionAndAreAllReadBack) {
  IniFile ini = IniFile::Parse(
      "[config]\nCzas=5\n[adres]\n0=http://old0.example.pl\n1=x\n2=http://old2.example.pl\n"
      "9=http://after.gap.example.pl\n[alert1]\n0=fire\n");
  std::vector<std::string> entries;
  for (int i = 0; i < 255; ++i) entries.push_back("0http://feed" + std::to_string(i) + ".pl/rss");
  WriteFeedEntries(ini, entries);

  EXPECT_EQ(ReadFeedEntries(ini), entries);
  EXPECT_EQ(LoadConfig(ini, ',').feeds.feedAddresses, entries);
  EXPECT_FALSE(ini.HasKey("adres", "255"));
  EXPECT_EQ(ini.Value("config", "Czas"), "5");
  EXPECT_EQ(ini.Value("alert1", "0"), "fire");

  WriteFeedEntries(ini, {"http://only.example.pl"});
  EXPECT_EQ(LoadConfig(ini, ',').feeds.feedAddresses,
            (std::vector<std::string>{"http://only.example.pl"}));
}

}  // namespace
}  // namespace tekvino
