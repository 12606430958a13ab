// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FeedEntries.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks how config.ini text becomes Settings, feeds and keyword lists, and how these are written
// back. Loading goes from text through IniFile::Parse to LoadConfig; saving goes through
// SaveConfig or WriteFeedEntries into an IniFile, whose values or bytes are then compared. The
// interval and the maximum age each exist twice in Settings, as the ticked menu item and as the
// value in force. Many tests are about keeping a hand-written value when the two differ. The
// decimal separator is passed in at each load and save, so the results do not depend on the user's
// locale.
constexpr char kComma = ',';

// For tests that only read. Those that save keep the IniFile themselves, because SaveConfig
// changes it in place and needs the sections that are not settings.
LoadedConfig Load(std::string_view file, char separator = kComma) {
  return LoadConfig(IniFile::Parse(file), separator);
}

// The value goes in exactly as given, without quoting or trimming, so blanks, signs and empty
// values reach the parser as a user would have typed them.
std::string ConfigFileWith(std::string_view key, std::string_view value) {
  return "[config]\n" + std::string(key) + "=" + std::string(value) + "\n";
}

// The interval appears in three forms that must agree: item 5, 5.0 minutes and 5 * 60000 = 300000
// ms. An absent [adres] section leaves hasFeeds false together with an empty list.
TEST(ConfigFileTest, NoFileGivesTheDefaults) {
  const LoadedConfig config = LoadConfig(IniFile(), kComma);
  const Settings& settings = config.settings;
  EXPECT_TRUE(settings.importanceFirst);
  EXPECT_FALSE(settings.newestFirst);
  EXPECT_FALSE(settings.showExcluded);
  EXPECT_TRUE(settings.skipStartupUpdate);
  EXPECT_TRUE(settings.soundOn);
  EXPECT_TRUE(settings.showHints);
  EXPECT_TRUE(settings.pauseBehindFullScreen);
  EXPECT_EQ(settings.intervalChoice, 5);
  EXPECT_EQ(settings.intervalMinutes, 5.0F);
  EXPECT_EQ(settings.updateIntervalMs, 300000);
  EXPECT_EQ(settings.maxAgeChoice, 12);
  EXPECT_EQ(settings.maxAgeHours, 12);
  EXPECT_FALSE(config.feeds.hasFeeds);
  EXPECT_TRUE(config.feeds.entries.empty());
  for (const auto& patterns : config.keywords.lists) {
    EXPECT_TRUE(patterns.empty());
  }
  EXPECT_FALSE(config.keywords.polishLetters);
}

// One value is tried on two keys with opposite defaults. Equal results mean that the value was
// read; true for the first and false for the second mean that both fell back.
struct BooleanCase {
  std::string_view value;
  bool soundOn;       // default on
  bool showExcluded;  // default off
};

// A readable integer counts as on unless it is zero, so 7 and -1 are on, and hexadecimal is
// accepted. "1.0" and "true" are not integers, and 99999999999 does not fit in 32 bits, so these
// take the default.
constexpr BooleanCase kBooleanCases[] = {
    {"1", true, true},       {"0", false, false},
    {"7", true, true},       {"-1", true, true},
    {"0x0", false, false},   {"0x10", true, true},
    {"0X0", false, false},   {" 0 ", false, false},
    {"\"0\"", false, false}, {"yes", true, false},
    {"", true, false},       {"1.0", true, false},
    {"true", true, false},   {"99999999999", true, false},
};

TEST(ConfigFileTest, BooleansAreIntegersAndUnreadableOnesTakeTheDefault) {
  for (const auto& row : kBooleanCases) {
    const std::string file = "[config]\nDzwiek=" + std::string(row.value) +
                             "\nPokazPomijane=" + std::string(row.value) + "\n";
    const Settings settings = Load(file).settings;
    EXPECT_EQ(settings.soundOn, row.soundOn) << row.value;
    EXPECT_EQ(settings.showExcluded, row.showExcluded) << row.value;
  }
}

// Each key is set to the opposite of its default. A key that was misspelt or not read would leave
// the default in place and fail its line.
TEST(ConfigFileTest, EveryBooleanKeyReachesItsSetting) {
  const Settings settings = Load(
                                "[config]\nNajpierwWazne=0\nPokazPomijane=1\nOpoznij=0\n"
                                "Dzwiek=0\nPodpowiedzi=0\nPelnyEkran=0\n")
                                .settings;
  EXPECT_FALSE(settings.importanceFirst);
  EXPECT_TRUE(settings.showExcluded);
  EXPECT_FALSE(settings.skipStartupUpdate);
  EXPECT_FALSE(settings.soundOn);
  EXPECT_FALSE(settings.showHints);
  EXPECT_FALSE(settings.pauseBehindFullScreen);
}

// Two flags describe three orderings: importance first, newest first, or neither. Both being true
// is not a valid result, so loading has to clear one.
struct QueueOrderFileCase {
  std::string_view file;
  bool importanceFirst;
  bool newestFirst;
};

// NajpierwNowe=1 switches importance off even when the file does not mention NajpierwWazne, whose
// default is on. Without that, the fifth row would end with both flags set.
constexpr QueueOrderFileCase kQueueOrderFileCases[] = {
    {"[config]\nNajpierwWazne=1\nNajpierwNowe=1\n", false, true},  // the later one wins
    {"[config]\nNajpierwWazne=1\nNajpierwNowe=0\n", true, false},
    {"[config]\nNajpierwWazne=0\nNajpierwNowe=1\n", false, true},
    {"[config]\nNajpierwWazne=0\nNajpierwNowe=0\n", false, false},  // the third ordering
    {"[config]\nNajpierwNowe=1\n", false, true},
    {"", true, false},
};

TEST(ConfigFileTest, NewestFirstWinsTheOrderingGroup) {
  for (const auto& row : kQueueOrderFileCases) {
    const Settings settings = Load(row.file).settings;
    EXPECT_EQ(settings.importanceFirst, row.importanceFirst) << row.file;
    EXPECT_EQ(settings.newestFirst, row.newestFirst) << row.file;
  }
}

// The item is the menu entry that gets the tick, with 0 standing for none of them; minutes and
// milliseconds are what is really used.
struct CzasCase {
  std::string_view value;
  char separator;
  int item;
  float minutes;
  int intervalMs;
};

// The item is the value rounded to a whole number, if the menu has it: 1,5 goes to 2 and ticks 2,
// while the interval stays 90000 ms. 24,5 goes to the even 24, which is no item, so the result is
// 0. Milliseconds are minutes * 60000, capped at INT_MAX: 35791 gives 2147460000 and still fits,
// 35792 would give 2147520000 and is capped. A value that is unreadable or below 0,2 takes the
// default of 5 in all three fields.
constexpr CzasCase kCzasCases[] = {
    {"5", kComma, 5, 5.0F, 300000},
    {"1", kComma, 1, 1.0F, 60000},
    {"2", kComma, 2, 2.0F, 120000},
    {"10", kComma, 10, 10.0F, 600000},
    {"25", kComma, 25, 25.0F, 1500000},
    {"3", kComma, 0, 3.0F, 180000},
    {"0,1", kComma, 5, 5.0F, 300000},  // below 0.2: the default
    {"0,2", kComma, 0, 0.2F, 12000},   // the shortest own value
    {"0.5", kComma, 5, 5.0F, 300000},  // a point where the user writes a comma
    {"0.5", '.', 0, 0.5F, 30000},      // 0.5 rounds to the even 0, which has no item
    {"2,5", kComma, 2, 2.5F, 150000},  // halfway goes to the even neighbour
    {"3,5", kComma, 0, 3.5F, 210000},  // 4 has no item
    {"1,2", kComma, 1, 1.2F, 72000},   // the mark and the interval differ
    {"1,5", kComma, 2, 1.5F, 90000},
    {"24,5", kComma, 0, 24.5F, 1470000},
    {"25,4", kComma, 25, 25.4F, 1524000},
    {"0,0001", kComma, 5, 5.0F, 300000},
    {"-3", kComma, 5, 5.0F, 300000},
    {"1e1", kComma, 10, 10.0F, 600000},
    {"abc", kComma, 5, 5.0F, 300000},
    {"", kComma, 5, 5.0F, 300000},
    {"1e39", kComma, 5, 5.0F, 300000},  // beyond float: unreadable
    {"inf", kComma, 5, 5.0F, 300000},
    {"nan", kComma, 5, 5.0F, 300000},
    {"100000", kComma, 0, 100000.0F, INT_MAX},   // longer than a timer can wait
    {"35791", kComma, 0, 35791.0F, 2147460000},  // the longest whole minutes a timer takes
    {"35792", kComma, 0, 35792.0F, INT_MAX},
    {"1e38", kComma, 0, 1e38F, INT_MAX},
    {"3,4028234e38", kComma, 0, 3.4028234e38F, INT_MAX},  // the largest float
};

// The floats are compared exactly. That works because the minutes are expected to be the nearest
// float to the written value, the same one the literal in the row gives.
TEST(ConfigFileTest, CzasGivesTheTickedItemAndTheInterval) {
  for (const auto& row : kCzasCases) {
    const Settings settings = Load(ConfigFileWith("Czas", row.value), row.separator).settings;
    EXPECT_EQ(settings.intervalChoice, row.item) << row.value;
    EXPECT_EQ(settings.intervalMinutes, row.minutes) << row.value;
    EXPECT_EQ(settings.updateIntervalMs, row.intervalMs) << row.value;
  }
}

// As with the interval, item 0 means that no menu entry is ticked, while hours still holds the
// limit in force.
struct StarszeCase {
  std::string_view value;
  int item;
  int hours;
};

// The hours are the value modulo 256: 300 gives 44, 267 gives 11 and -1 gives 255. Unlike Czas
// this is an integer, so "1e1" and "12,0" are unreadable and take the default 12, whereas "0x0C"
// is read as 12.
constexpr StarszeCase kStarszeCases[] = {
    {"12", 12, 12}, {"3", 3, 3},      {"6", 6, 6},     {"18", 18, 18},
    {"99", 99, 99},  // "Nie pomijaj" is a limit of 99 hours
    {"0", 0, 0},    {"48", 0, 48},    {"256", 0, 0},   {"300", 0, 44},
    {"-1", 0, 255}, {"0x0C", 12, 12}, {"267", 0, 11},  {"abc", 12, 12},
    {"", 12, 12},   {"12,0", 12, 12}, {"1e1", 12, 12},
};

TEST(ConfigFileTest, StarszeKeepsItsLowEightBits) {
  for (const auto& row : kStarszeCases) {
    const Settings settings = Load(ConfigFileWith("Starsze", row.value)).settings;
    EXPECT_EQ(settings.maxAgeChoice, row.item) << row.value;
    EXPECT_EQ(settings.maxAgeHours, row.hours) << row.value;
  }
}

// The feed editor writes up to 255 feeds: every one of them is read back at the next start.
TEST(ConfigFileTest, FeedKeysZeroTo254AreReadInKeyOrderGapsAllowed) {
  const FeedConfig feeds = Load(
                               "[adres]\n7=http://seven.example.pl/rss\n255=http://late.pl/rss\n"
                               "0=http://zero.example.pl/rss\n254=http://last.pl/rss\n"
                               "1=31http://one.example.pl/rss\n")
                               .feeds;
  EXPECT_TRUE(feeds.hasFeeds);
  EXPECT_EQ(feeds.entries,
            (std::vector<FeedEntry>{
                FeedEntry("http://zero.example.pl/rss"), FeedEntry("31http://one.example.pl/rss"),
                FeedEntry("http://seven.example.pl/rss"), FeedEntry("http://last.pl/rss")}));
}

struct FeedLengthCase {
  std::string_view value;
  bool taken;
};

constexpr FeedLengthCase kFeedLengthCases[] = {
    {"http://a.pl", true},  // 11 characters
    {"http://a.p", false},  // 10 characters
    {"", false},
    {" http://a.p ", false},  // the blanks are trimmed first
    {"\"http://a.pl\"", true},
};

// When the one entry is dropped, hasFeeds is false as well: a section whose entries are too short
// counts as having no feeds.
TEST(ConfigFileTest, FeedEntriesOfTenCharactersOrFewerAreDropped) {
  for (const auto& row : kFeedLengthCases) {
    const FeedConfig feeds = Load("[adres]\n0=" + std::string(row.value) + "\n").feeds;
    EXPECT_EQ(feeds.hasFeeds, row.taken) << row.value;
    EXPECT_EQ(feeds.entries.size(), row.taken ? 1U : 0U) << row.value;
  }
}

// The expected patterns are written in UTF-8 for readability and go through Win1250 before the
// comparison, since the loaded patterns are held in that encoding.
struct PatternCase {
  std::string_view name;
  std::string_view section;
  std::vector<std::string> utf8;
};

// Keys are plain decimal numbers from 0 to 200, so "00" is not another spelling of 0. Loading does
// not judge the patterns: empty and broken ones have to stay in the list, otherwise they could not
// be reported later with their key.
const PatternCase kPatternCases[] = {
    {"key order, not the order of the lines", "[alert2]\n1=alfa\n0=Beta\n", {"Beta", "alfa"}},
    {"gaps allowed, key 200 read, 201 not", "[alert2]\n200=c\n5=a\n201=x\n", {"a", "c"}},
    {"empty values taken", "[alert2]\n3=\n4=b\n", {"", "b"}},
    {"invalid expressions taken unchanged", "[alert2]\n0=(a\n1=[\n", {"(a", "["}},
    {"Polish letters as written", "[alert2]\n0=źle\n1=łza\n", {"źle", "łza"}},
    {"section without keys", "[alert2]\n", {}},
    {"keys with letters ignored", "[alert2]\nx=a\n00=b\n", {}},
};

TEST(ConfigFileTest, PatternListsTakeEveryKeyInKeyOrder) {
  for (const auto& row : kPatternCases) {
    const KeywordLists keywords = Load(row.section).keywords;
    std::vector<std::string> expected;
    for (const std::string& pattern : row.utf8) {
      expected.push_back(Win1250(pattern));
    }
    // Index 1 is level 2, because the lists are counted from 0 and the sections from alert1.
    EXPECT_EQ(TextsOf(keywords.lists[1]), expected) << row.name;
  }
}

// The exclusions are written first in the file to show that the section name, not its position,
// picks the list. Index 0 must receive "a1" and index 3 "a4".
TEST(ConfigFileTest, EachPatternSectionFillsItsOwnList) {
  const LoadedConfig config =
      Load("[wyjatki]\n0=w\n[alert1]\n0=a1\n[alert2]\n0=a2\n[alert3]\n0=a3\n[alert4]\n0=a4\n");
  EXPECT_EQ(TextsOf(config.keywords.lists[kExclusionList]), std::vector<std::string>{"w"});
  for (std::size_t level = 0; level < 4; ++level) {
    EXPECT_EQ(TextsOf(config.keywords.lists[level]),
              std::vector<std::string>{"a" + std::to_string(level + 1)});
  }
  EXPECT_FALSE(config.feeds.hasFeeds);
}

// Section and key are kept for messages in a uniform form: "Alert3" becomes "alert3" and " 10 "
// loses its blanks. The keys are sorted as numbers; sorted as text, "10" would come before "2".
TEST(ConfigFileTest, EachPatternKeepsItsSectionAndKey) {
  const KeywordLists keywords =
      Load("[wyjatki]\n0=w\n[Alert3]\n7=zz\n2=\n 10 =aa\n200=(\n").keywords;
  EXPECT_EQ(keywords.lists[kExclusionList], (std::vector<PatternEntry>{{"w", "wyjatki", "0"}}));
  EXPECT_EQ(keywords.lists[2], (std::vector<PatternEntry>{{"", "alert3", "2"},
                                                          {"zz", "alert3", "7"},
                                                          {"aa", "alert3", "10"},
                                                          {"(", "alert3", "200"}}));
}

// Holds the state before a menu click, the number clicked and the full state after it, so a row
// also shows what a click must leave alone.
struct PickedIntervalCase {
  std::string_view czas;  // in config.ini before the pick
  int picked;
  int item;  // ticked afterwards
  float minutes;
  int intervalMs;
};

// A pick of the item already ticked changes nothing: 1,5 ticks 2, and picking 2 keeps 1.5 minutes.
// Picking 5 from there replaces all three fields. From an own value such as 3, which ticks
// nothing, picking 2 does take effect. Numbers that the menu does not offer, 0 and 7, are ignored.
constexpr PickedIntervalCase kPickedIntervalCases[] = {
    {"5", 1, 1, 1.0F, 60000},    {"1", 25, 25, 25.0F, 1500000}, {"5", 5, 5, 5.0F, 300000},
    {"1,5", 2, 2, 1.5F, 90000},  // the item already stands for the value in force
    {"1,5", 5, 5, 5.0F, 300000}, {"2,5", 2, 2, 2.5F, 150000},  // halfway ticks the even neighbour
    {"3", 2, 2, 2.0F, 120000},                                 // from "Ustawienie własne"
    {"3", 0, 0, 3.0F, 180000},  // "Ustawienie własne" is no item to pick
    {"5", 7, 5, 5.0F, 300000},  // nor a value the menu does not offer
    {"5", 0, 5, 5.0F, 300000},
};

TEST(ConfigFileTest, APickedIntervalItemPutsItsValueInForceUnlessItStandsForItAlready) {
  for (const auto& row : kPickedIntervalCases) {
    Settings settings = Load(ConfigFileWith("Czas", row.czas)).settings;
    PickInterval(settings, row.picked);
    const std::string name = std::string(row.czas) + " then " + std::to_string(row.picked);
    EXPECT_EQ(settings.intervalChoice, row.item) << name;
    EXPECT_EQ(settings.intervalMinutes, row.minutes) << name;
    EXPECT_EQ(settings.updateIntervalMs, row.intervalMs) << name;
  }
}

struct PickedMaxAgeCase {
  std::string_view starsze;  // in config.ini before the pick
  int picked;
  int item;  // ticked afterwards
  int hours;
};

// The same rule as for the interval: 48 hours tick nothing, so picking 6 replaces them and picking
// 0 leaves them in force.
constexpr PickedMaxAgeCase kPickedMaxAgeCases[] = {
    {"12", 3, 3, 3},   {"3", 99, 99, 99}, {"12", 12, 12, 12},
    {"48", 6, 6, 6},   {"48", 0, 0, 48},  // "Ustawienie własne" is no item to pick
    {"12", 7, 12, 12}, {"12", 0, 12, 12},
};

TEST(ConfigFileTest, APickedMaxAgeItemPutsItsValueInForceUnlessItStandsForItAlready) {
  for (const auto& row : kPickedMaxAgeCases) {
    Settings settings = Load(ConfigFileWith("Starsze", row.starsze)).settings;
    PickMaxAge(settings, row.picked);
    const std::string name = std::string(row.starsze) + " then " + std::to_string(row.picked);
    EXPECT_EQ(settings.maxAgeChoice, row.item) << name;
    EXPECT_EQ(settings.maxAgeHours, row.hours) << name;
  }
}

// The value in force is what goes into config.ini, whether the item changed it or not.
TEST(ConfigFileTest, APickedItemIsSavedAsTheValueInForce) {
  // All three start from 1,5, which ticks item 2. Picking 2 therefore has to save "1,5" again and
  // not "2", while 5 and 1 replace the value.
  const std::pair<int, std::string_view> cases[] = {{2, "1,5"}, {5, "5"}, {1, "1"}};
  for (const auto& [picked, czas] : cases) {
    IniFile ini = IniFile::Parse("[config]\nCzas=1,5\n");
    Settings settings = LoadConfig(ini, kComma).settings;
    PickInterval(settings, picked);
    SaveConfig(ini, settings, kComma);
    EXPECT_EQ(ini.Value("config", "Czas"), czas) << picked;
  }
}

// Starting from an empty IniFile shows the section being created and the fixed order in which
// missing keys are added. Other tests rely on that order when a file has some of the keys already.
TEST(ConfigFileTest, SaveWritesTheNineKeysInOrder) {
  IniFile ini;
  SaveConfig(ini, Settings(), kComma);
  EXPECT_EQ(ini.Bytes(),
            "[config]\nNajpierwNowe=0\nNajpierwWazne=1\nPokazPomijane=0\nOpoznij=1\nDzwiek=1\n"
            "Podpowiedzi=1\nPelnyEkran=1\nCzas=5\nStarsze=12\n");
}

// Item and value are given separately and may contradict each other, a state that loading does not
// produce but code that sets only the item does.
struct SavedValueCase {
  int intervalChoice;
  float intervalMinutes;
  int maxAgeChoice;
  int maxAgeHours;
  char separator;
  std::string_view czas;
  std::string_view starsze;
};

// Saving writes the value in force if no item is ticked or if the value rounds to the ticked item;
// otherwise it writes the item. So item 1 with 1.2 saves "1,2", but item 10 with 3.0 saves "10".
// The separator passed in decides between "1,5" and "1.5".
constexpr SavedValueCase kSavedValueCases[] = {
    {10, 3.0F, 99, 48, kComma, "10", "99"},  // a ticked item is written, not the value in force
    {1, 1.2F, 3, 3, kComma, "1,2", "3"},     // a hand-written value that ticks an item stays
    {2, 1.5F, 12, 12, '.', "1.5", "12"},    {5, 5.0F, 12, 12, kComma, "5", "12"},
    {0, 3.0F, 0, 48, kComma, "3", "48"},  // "Ustawienie własne": the value in force
    {0, 0.5F, 0, 0, kComma, "0,5", "0"},    {0, 0.2F, 0, 255, '.', "0.2", "255"},
};

TEST(ConfigFileTest, SaveWritesTheValueInForceForAnOwnSetting) {
  for (const auto& row : kSavedValueCases) {
    Settings settings;
    settings.intervalChoice = row.intervalChoice;
    settings.intervalMinutes = row.intervalMinutes;
    settings.maxAgeChoice = row.maxAgeChoice;
    // The hours are kept in 8 bits, so a row must stay within 0 to 255; a larger number would be
    // cut down silently here.
    settings.maxAgeHours = static_cast<std::uint8_t>(row.maxAgeHours);
    IniFile ini;
    SaveConfig(ini, settings, row.separator);
    EXPECT_EQ(ini.Value("config", "Czas"), row.czas) << row.czas;
    EXPECT_EQ(ini.Value("config", "Starsze"), row.starsze) << row.starsze;
  }
}

TEST(ConfigFileTest, AnUnrelatedMenuClickKeepsHandWrittenValues) {
  IniFile ini = IniFile::Parse("[config]\nCzas=0,5\nStarsze=48\n");
  LoadedConfig loaded = LoadConfig(ini, kComma);
  // ASSERT and not EXPECT: if these values ticked an item, the rest would no longer test an own
  // setting.
  ASSERT_EQ(loaded.settings.intervalChoice, 0);
  ASSERT_EQ(loaded.settings.maxAgeChoice, 0);
  loaded.settings.soundOn = false;
  SaveConfig(ini, loaded.settings, kComma);

  // The bytes are parsed anew, so the values have to survive as text and not just inside the
  // IniFile already in memory.
  const Settings reloaded = LoadConfig(IniFile::Parse(ini.Bytes()), kComma).settings;
  EXPECT_FALSE(reloaded.soundOn);
  EXPECT_EQ(reloaded.intervalMinutes, 0.5F);
  EXPECT_EQ(reloaded.updateIntervalMs, 30000);
  EXPECT_EQ(reloaded.maxAgeHours, 48);
}

// 3 is a whole number but no menu item, so it must not be moved to a neighbouring item or to the
// default 5 when another setting is saved.
TEST(ConfigFileTest, CzasThreeStaysThreeAfterAMenuClick) {
  IniFile ini = IniFile::Parse("[config]\nCzas=3\n");
  LoadedConfig loaded = LoadConfig(ini, kComma);
  loaded.settings.showExcluded = true;
  SaveConfig(ini, loaded.settings, kComma);
  EXPECT_EQ(ini.Value("config", "Czas"), "3");
  EXPECT_EQ(LoadConfig(ini, kComma).settings.updateIntervalMs, 180000);
}

// Keys already present are changed where they stand, so Dzwiek and Czas keep their lines. The
// missing ones are added after them, before the blank line that closes the section, in the usual
// saving order. Comments and the other sections come back byte for byte.
TEST(ConfigFileTest, SaveKeepsFeedsPatternsAndComments) {
  const std::string before =
      "; moje ustawienia\n[config]\nDzwiek=1\nCzas=5\n\n[adres]\n0=http://example.pl/rss\n\n"
      "[alert1]\n; pilne\n0=(?i)pożar\n";
  IniFile ini = IniFile::Parse(before);
  Settings settings = LoadConfig(ini, kComma).settings;
  settings.soundOn = false;
  SaveConfig(ini, settings, kComma);
  EXPECT_EQ(ini.Bytes(),
            "; moje ustawienia\n[config]\nDzwiek=0\nCzas=5\nNajpierwNowe=0\nNajpierwWazne=1\n"
            "PokazPomijane=0\nOpoznij=1\nPodpowiedzi=1\nPelnyEkran=1\nStarsze=12\n\n[adres]\n"
            "0=http://example.pl/rss\n\n[alert1]\n; pilne\n0=(?i)pożar\n");
}

// Only the items are set, while the minutes and hours stay at their defaults of 5 and 12. Since
// those do not stand for items 25 and 99, the items are saved, and loading derives 25 * 60000 =
// 1500000 ms and 99 hours from them.
TEST(ConfigFileTest, SavedSettingsLoadBackUnchanged) {
  Settings settings;
  settings.importanceFirst = false;
  settings.newestFirst = true;
  settings.showExcluded = true;
  settings.skipStartupUpdate = false;
  settings.intervalChoice = 25;
  settings.maxAgeChoice = 99;
  IniFile ini;
  SaveConfig(ini, settings, kComma);
  const Settings loaded = LoadConfig(ini, kComma).settings;
  EXPECT_FALSE(loaded.importanceFirst);
  EXPECT_TRUE(loaded.newestFirst);
  EXPECT_TRUE(loaded.showExcluded);
  EXPECT_FALSE(loaded.skipStartupUpdate);
  EXPECT_EQ(loaded.intervalChoice, 25);
  EXPECT_EQ(loaded.updateIntervalMs, 1500000);
  EXPECT_EQ(loaded.maxAgeChoice, 99);
  EXPECT_EQ(loaded.maxAgeHours, 99);
}

// Writing replaces the whole section instead of merging: the old keys 1 and 9 must not survive
// with their old values. With 255 entries the keys run from 0 to 254, exactly the range that
// loading reads.
TEST(ConfigFileTest, WrittenEntriesReplaceTheSectionAndAreAllReadBack) {
  IniFile ini = IniFile::Parse(
      "[config]\nCzas=5\n[adres]\n0=http://old0.example.pl\n1=x\n2=http://old2.example.pl\n"
      "9=http://after.gap.example.pl\n[alert1]\n0=fire\n");
  std::vector<FeedEntry> entries;
  for (int i = 0; i < 255; ++i)
    entries.emplace_back("0http://feed" + std::to_string(i) + ".pl/rss");
  WriteFeedEntries(ini, entries);

  // Both ways of reading are checked, the feed list alone and the full configuration, because they
  // must return the same entries.
  EXPECT_EQ(ReadFeedEntries(ini), entries);
  EXPECT_EQ(LoadConfig(ini, ',').feeds.entries, entries);
  EXPECT_EQ(ini.Value("adres", "254"), "0http://feed254.pl/rss");
  EXPECT_FALSE(ini.HasKey("adres", "255"));
  EXPECT_EQ(ini.Value("config", "Czas"), "5");
  EXPECT_EQ(ini.Value("alert1", "0"), "fire");

  // A shorter list has to remove the keys left over from the longer one; if it only overwrote key
  // 0, the other 254 feeds would come back at the next load.
  WriteFeedEntries(ini, {FeedEntry("x2http://only.example.pl")});
  EXPECT_EQ(EntryTexts(LoadConfig(ini, ',').feeds.entries),
            (std::vector<std::string>{"x2http://only.example.pl"}));
}

}  // namespace
}  // namespace tekvino
