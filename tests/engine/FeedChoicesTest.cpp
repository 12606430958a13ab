// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"
#include "tests/support/FeedEntries.h"

namespace tekvino {
namespace {

using Reason = DeclinedLine::Reason;

// Typed feed lines become a confirmed list here, and such a list goes into the adres section of an
// INI file and back. ConfirmLines takes the feeds already listed and the typed lines, and returns
// the resulting entries, the ones that are new and the declined lines. Declined turns the last of
// these into pairs, so that one comparison covers lines, reasons and their order. The final test
// writes with WriteFeedEntries and reads through both ReadFeedEntries and LoadConfig, which have
// to agree.
std::vector<std::pair<std::string, Reason>> Declined(const ConfirmedList& confirmed) {
  std::vector<std::pair<std::string, Reason>> declined;
  for (const DeclinedLine& line : confirmed.declined) declined.emplace_back(line.line, line.reason);
  return declined;
}

TEST(FeedChoicesTest, ConfirmedLinesAreTrimmedAndWhatIsNotTakenIsSaidWithItsReason) {
  // Length is judged before the scheme: "short" holds no address, yet its reason is kTooShort.
  // Blank lines vanish without being declined, so ten lines give three entries and five refusals.
  const ConfirmedList confirmed =
      ConfirmLines({}, {"  http://a.example.pl/rss\t", "", "   ", "http://a.p", "short",
                        "0http://b.example.pl", "HTTP://A.example.pl/rss/", "plain text line",
                        "ftp://c.example.pl/rss", "2 https://d.example.pl/rss"});
  EXPECT_EQ(EntryTexts(confirmed.entries),
            (std::vector<std::string>{"http://a.example.pl/rss", "0http://b.example.pl",
                                      "2 https://d.example.pl/rss"}));
  EXPECT_EQ(confirmed.added, confirmed.entries);
  EXPECT_EQ(Declined(confirmed), (std::vector<std::pair<std::string, Reason>>{
                                     {"http://a.p", Reason::kTooShort},
                                     {"short", Reason::kTooShort},
                                     {"HTTP://A.example.pl/rss/", Reason::kAlreadyListed},
                                     {"plain text line", Reason::kNotWebAddress},
                                     {"ftp://c.example.pl/rss", Reason::kNotWebAddress}}));
  EXPECT_TRUE(ConfirmLines({}, {}).entries.empty());
}

// Adding one feed must not reset the levels chosen for the others, whose lines the memo shows
// without digits.
TEST(FeedChoicesTest, ListedFeedsKeepTheirLevelsUnlessDigitsAreTypedInFrontOfThem) {
  const std::vector<FeedEntry> listed =
      FeedEntries({"0http://sport.example.pl/rss", "31http://kraj.example.pl/rss",
                   "http://swiat.example.pl/rss", "notes without an address"});
  const ConfirmedList confirmed =
      ConfirmLines(listed, {"http://sport.example.pl/rss", "HTTP://Kraj.example.pl/rss",
                            "http://kraj.example.pl/rss/", "2http://swiat.example.pl/rss",
                            "notes without an address", "http://nowy.example.pl/rss"});
  EXPECT_EQ(
      EntryTexts(confirmed.entries),
      (std::vector<std::string>{"0http://sport.example.pl/rss", "31http://kraj.example.pl/rss",
                                "2http://swiat.example.pl/rss", "notes without an address",
                                "http://nowy.example.pl/rss"}));
  EXPECT_EQ(EntryTexts(confirmed.added), (std::vector<std::string>{"http://nowy.example.pl/rss"}));
  EXPECT_EQ(Declined(confirmed), (std::vector<std::pair<std::string, Reason>>{
                                     {"http://kraj.example.pl/rss/", Reason::kAlreadyListed}}));
}

TEST(FeedChoicesTest, AtMost255FeedsAreConfirmedAndTheRestAreSaid) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("http://feed" + std::to_string(i) + ".pl/rss");
  const ConfirmedList confirmed = ConfirmLines({}, lines);
  ASSERT_EQ(confirmed.entries.size(), 255U);
  EXPECT_EQ(confirmed.entries.back().Address(), "http://feed254.pl/rss");
  // 300 lines less the 255 taken, numbered 0 to 254, leave 45, the first being feed255.
  ASSERT_EQ(confirmed.declined.size(), 45U);
  EXPECT_EQ(confirmed.declined.front().line, "http://feed255.pl/rss");
  EXPECT_EQ(confirmed.declined.front().reason, Reason::kListFull);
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

  // The section holds 255 keys by now. If the write only replaced key 0, feed1 and its followers
  // would be read back too.
  WriteFeedEntries(ini, {FeedEntry("x2http://only.example.pl")});
  EXPECT_EQ(EntryTexts(LoadConfig(ini, ',').feeds.entries),
            (std::vector<std::string>{"x2http://only.example.pl"}));
}

}  // namespace
}  // namespace tekvino
