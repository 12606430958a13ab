// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"
#include "tests/support/FeedEntries.h"

namespace tekvino {
namespace {

TEST(FeedChoicesTest, ConfirmedLinesAreTrimmedAndOnlyThoseReadBackAreKept) {
  EXPECT_EQ(
      EntryTexts(ConfirmableLines({"  http://a.example.pl/rss\t", "", "http://a.p", "short",
                                   "0http://b.pl", " 5 chars   ", "plain text line"})),
      (std::vector<std::string>{"http://a.example.pl/rss", "0http://b.pl", "plain text line"}));
  EXPECT_TRUE(ConfirmableLines({}).empty());
}

TEST(FeedChoicesTest, AtMost255FeedsAreConfirmed) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("http://feed" + std::to_string(i) + ".pl/rss");
  const std::vector<FeedEntry> confirmed = ConfirmableLines(lines);
  ASSERT_EQ(confirmed.size(), 255U);
  EXPECT_EQ(confirmed.back().Address(), "http://feed254.pl/rss");
}

TEST(FeedChoicesTest, WrittenEntriesReplaceTheSectionAndAreAllReadBack) {
  IniFile ini = IniFile::Parse(
      "[config]\nCzas=5\n[adres]\n0=http://old0.example.pl\n1=x\n2=http://old2.example.pl\n"
      "9=http://after.gap.example.pl\n[alert1]\n0=fire\n");
  std::vector<FeedEntry> entries;
  for (int i = 0; i < 255; ++i)
    entries.emplace_back("0http://feed" + std::to_string(i) + ".pl/rss");
  WriteFeedEntries(ini, entries);

  EXPECT_EQ(ReadFeedEntries(ini), entries);
  EXPECT_EQ(LoadConfig(ini, ',').feeds.entries, entries);
  EXPECT_EQ(ini.Value("adres", "254"), "0http://feed254.pl/rss");
  EXPECT_FALSE(ini.HasKey("adres", "255"));
  EXPECT_EQ(ini.Value("config", "Czas"), "5");
  EXPECT_EQ(ini.Value("alert1", "0"), "fire");

  WriteFeedEntries(ini, {FeedEntry("x2http://only.example.pl")});
  EXPECT_EQ(EntryTexts(LoadConfig(ini, ',').feeds.entries),
            (std::vector<std::string>{"x2http://only.example.pl"}));
}

}  // namespace
}  // namespace tekvino
