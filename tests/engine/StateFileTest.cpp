// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StateFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/SeenExpiryCases.h"
#include "tests/support/TestDates.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Turns alert lists into state file text and reads the text back, always against a fixed time so
// that expiry does not depend on the clock. The tests pin down the exact layout, the round trip,
// the dropping of old seen links and the fault given for damaged text. Valid files come from
// WriteStateFile, while Body and TitlesBody assemble the text of most damaged ones by hand so that
// line numbers can be predicted. A reading with a fault is expected to carry empty lists, so the
// tests look at the fault before the state.
const DateTime kStateFileNow = At(2026, 12, 17, 10, 0);

// Fills the alert by position, so the order here must follow the fields of Alert. The short date
// text is derived from the published time, while the label and the age text are fixed. Titles with
// Polish letters must be passed through Win1250 first, because the lists hold code page text and
// the file holds UTF-8.
Alert MakeAlert(std::string title, std::uint8_t level, std::string link, DateTime published) {
  return {published,        FormatAlertDate(published), "example: ",
          std::move(title), "   (5 min. temu)",         level,
          std::move(link)};
}

// Takes the queue by value because TakeNext removes what it returns; the caller's lists stay whole
// for later comparisons.
std::vector<Alert> ShowOrder(AlertQueue queue) {
  std::vector<Alert> alerts;
  while (auto alert = queue.TakeNext()) alerts.push_back(std::move(*alert));
  return alerts;
}

std::vector<std::string> ReadLaterOf(const AlertLists& lists) { return lists.readLater.Links(); }

TEST(StateFileTest, WritesEachSectionLineByLineForAPersonToRead) {
  AlertLists lists;
  lists.seen.Add("http://example.pl/stary", At(2026, 12, 16, 8, 0));
  lists.seen.Add("http://example.pl/nowy", At(2026, 12, 17, 9, 55, 30));
  lists.waiting.Insert(
      MakeAlert(Win1250("Pożar hali"), 3, "http://example.pl/pozar", At(2026, 12, 17, 9, 50)),
      QueueOrder::kArrival);
  lists.readLater.Add("http://example.pl/pozniej");
  // The title is code page text here, yet the expected file below has it as UTF-8, so this also
  // checks the conversion on writing.
  lists.lastTitles.push_back({Win1250("Pożar hali"), FeedEntry("31http://example.pl/rss")});
  // The alert on the bar is in no list. It is handed over by pointer and comes out as the first
  // waiting line, ahead of the queue.
  const Alert onBar = MakeAlert("Zwykla wiadomosc", 0, "http://example.pl/nowy", kStateFileNow);

  // Fields are parted by tabs, and an empty last field still leaves its tab: the feed line ends in
  // one because its second validator is empty.
  EXPECT_EQ(WriteStateFile(lists, &onBar, {{"http://example.pl/rss", "\"v1\"", ""}}),
            "Tekvino state 2\n"
            "[feeds]\n"
            "http://example.pl/rss\t\"v1\"\t\n"
            "[waiting]\n"
            "2026-12-17 10:00:00\t0\t17.12 10:00\texample: \tZwykla wiadomosc\t   (5 min. "
            "temu)\thttp://example.pl/nowy\n"
            "2026-12-17 09:50:00\t3\t17.12 09:50\texample: \tPożar hali\t   (5 min. "
            "temu)\thttp://example.pl/pozar\n"
            "[read later]\n"
            "http://example.pl/pozniej\n"
            "[seen]\n"
            "2026-12-16 08:00:00\thttp://example.pl/stary\n"
            "2026-12-17 09:55:30\thttp://example.pl/nowy\n"
            "[titles]\n"
            "31http://example.pl/rss\tPożar hali\n"
            "[end]\n");
}

TEST(StateFileTest, ReadsBackEverythingItWrote) {
  AlertLists lists;
  // Holds what would break a line-based format if written raw: a tab, which parts fields, a
  // backslash, which starts an escape, and two control bytes, besides letters outside ASCII.
  const std::string oddLink = Win1250("http://example.pl/źle\t\\ścieżka\x01\x7f");
  lists.seen.Add("http://example.pl/1", At(2026, 12, 10, 7, 0));
  lists.seen.Add(oddLink, At(2026, 12, 17, 9, 0));
  // A link of 300 characters must come back uncut.
  lists.seen.Add(std::string(300, 'a'), At(2026, 12, 17, 9, 1));
  lists.waiting.Insert(MakeAlert("Pierwszy", 4, "http://example.pl/a", At(2026, 12, 17, 9, 0)),
                       QueueOrder::kArrival);
  // Published more than sixteen days before kStateFileNow and still expected back: the eleven days
  // apply to seen links, not to waiting alerts.
  lists.waiting.Insert(
      MakeAlert(Win1250("Tytuł z ¦ i   trzema odstępami"), 9, oddLink, At(2026, 12, 1, 0, 0)),
      QueueOrder::kArrival);
  lists.readLater.Add("http://example.pl/x");
  lists.readLater.Add(oddLink);
  lists.lastTitles = {
      {Win1250("Tytuł\tz tabulatorem \\ i ukośnikiem"), FeedEntry("0http://example.pl/rss")},
      {"Drugi", FeedEntry("https://example.org/feed")}};
  // An alert without a valid date must also survive the round trip.
  const Alert onBar = MakeAlert("Na pasku", 2, "http://example.pl/bar", kInvalidDate);
  const std::vector<FeedValidators> validators = {
      {"http://example.pl/rss", "W/\"abc\\def\"", "Thu, 17 Dec 2026 09:00:00 GMT"},
      {"https://example.org/feed", "", "Wed, 16 Dec 2026 09:00:00 GMT"}};

  // The alert that was on the bar is shown first again, then the queue gives its entries in the
  // reverse of their order in Entries().
  const std::vector<Alert> expectedOrder = {onBar, lists.waiting.Entries()[1],
                                            lists.waiting.Entries()[0]};
  // The oldest seen link was met seven days and three hours before this time, so none expires and
  // the seen lists can be compared whole.
  const StateFileReading reading =
      ReadStateFile(WriteStateFile(lists, &onBar, validators), kStateFileNow);

  // Stops the test here on a fault, since the comparisons below would then only report empty
  // lists; the message gives the line that was refused.
  ASSERT_FALSE(reading.fault) << reading.faultLine;
  const AlertLists& read = reading.state.lists;
  EXPECT_EQ(read.seen, lists.seen);
  EXPECT_EQ(ShowOrder(read.waiting), expectedOrder);
  EXPECT_EQ(ReadLaterOf(read), ReadLaterOf(lists));
  EXPECT_EQ(reading.state.validators, validators);
  EXPECT_EQ(read.lastTitles, lists.lastTitles);
}

// What the version before kept the titles reads as it always did, without titles.
TEST(StateFileTest, AFileOfTheEarlierVersionStillReads) {
  // The first version ends after the seen section, so its missing titles are no fault, whereas a
  // file of version 2 without them is cut short.
  const StateFileReading reading = ReadStateFile(
      "Tekvino state 1\n[feeds]\n[waiting]\n[read later]\nhttp://example.pl/x\n[seen]\n[end]\n",
      kStateFileNow);
  ASSERT_FALSE(reading.fault) << reading.faultLine;
  EXPECT_EQ(ReadLaterOf(reading.state.lists), std::vector<std::string>{"http://example.pl/x"});
  EXPECT_TRUE(reading.state.lists.lastTitles.empty());
  // A titles section is no part of that version.
  EXPECT_EQ(ReadStateFile("Tekvino state 1\n[feeds]\n[waiting]\n[read later]\n[seen]\n"
                          "[titles]\n[end]\n",
                          kStateFileNow)
                .fault,
            StateFault::kBadLine);
}

TEST(StateFileTest, AnEmptyStateReadsBackEmpty) {
  // An empty state is still written with its version line and headings. An empty text is something
  // else and gives kNotStateFile.
  const StateFileReading reading = ReadStateFile(WriteStateFile({}, nullptr, {}), kStateFileNow);
  ASSERT_FALSE(reading.fault);
  EXPECT_EQ(reading.state.lists.seen.Size(), 0U);
  EXPECT_TRUE(reading.state.lists.waiting.Empty());
  EXPECT_TRUE(reading.state.lists.readLater.Empty());
  EXPECT_TRUE(reading.state.validators.empty());
}

// Shares its rows with the test of the seen list, so both ways of forgetting a link are held to
// the same limit.
class StateFileExpiryTest : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(StateFileExpiryTest, ALinkUnmetForElevenDaysIsNotReadBack) {
  AlertLists lists;
  lists.seen.Add("http://example.pl/1", GetParam().lastMet);
  // WriteStateFile is given no time, so an old link does reach the text and must be dropped while
  // reading, without being taken for a fault.
  const StateFileReading reading = ReadStateFile(WriteStateFile(lists, nullptr, {}), kExpiryNow);
  ASSERT_FALSE(reading.fault);
  EXPECT_EQ(reading.state.lists.seen.Contains("http://example.pl/1"), GetParam().kept)
      << GetParam().behaviour;
}

INSTANTIATE_TEST_SUITE_P(Ages, StateFileExpiryTest, ::testing::ValuesIn(kExpiryCases));

// Gives a whole file with entries under feeds, waiting, read later and seen, so that the cuts of
// the next test also fall inside lines of those kinds.
std::string FullState() {
  AlertLists lists;
  lists.seen.Add("http://example.pl/1", kStateFileNow);
  lists.seen.Add("http://example.pl/2", kStateFileNow);
  lists.waiting.Insert(MakeAlert("Pierwszy", 4, "http://example.pl/a", kStateFileNow),
                       QueueOrder::kArrival);
  lists.readLater.Add("http://example.pl/x");
  return WriteStateFile(lists, nullptr, {{"http://example.pl/rss", "\"1\"", ""}});
}

TEST(StateFileTest, EveryFileCutShortIsAFaultAndGivesNothing) {
  const std::string whole = FullState();
  const std::size_t firstLine = whole.find('\n');
  // Tries each shorter length, from no bytes at all up to the whole file without its last line
  // break.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const StateFileReading reading = ReadStateFile(whole.substr(0, length), kStateFileNow);
    ASSERT_TRUE(reading.fault) << "cut after " << length << " bytes";
    // The version line is 15 characters, so its break has index 15 and is kept from length 16 on.
    // From there the file is recognised and the fault must be kCutShort, even in the middle of a
    // line. Shorter cuts may give another fault.
    if (length > firstLine) {
      EXPECT_EQ(*reading.fault, StateFault::kCutShort) << length;
    }
    EXPECT_EQ(reading.state.lists.seen.Size(), 0U);
    EXPECT_TRUE(reading.state.lists.waiting.Empty());
  }
}

struct FaultCase {
  const char* behaviour;
  std::string text;
  StateFault fault;
  // Counted from 1. It is 0 in the rows with kCutShort, where no single line is to blame.
  std::size_t line;
};

class StateFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StateFaultTest, IsNamedWithItsLineAndNothingIsTaken) {
  const StateFileReading reading = ReadStateFile(GetParam().text, kStateFileNow);
  ASSERT_TRUE(reading.fault) << GetParam().behaviour;
  EXPECT_EQ(*reading.fault, GetParam().fault) << GetParam().behaviour;
  EXPECT_EQ(reading.faultLine, GetParam().line) << GetParam().behaviour;
  EXPECT_EQ(reading.state.lists.seen.Size(), 0U);
  EXPECT_TRUE(reading.state.lists.readLater.Empty());
  EXPECT_TRUE(reading.state.lists.lastTitles.empty());
}

std::string Body(const std::string& feeds, const std::string& waiting, const std::string& later,
                 const std::string& seen) {
  return "Tekvino state 1\n[feeds]\n" + feeds + "[waiting]\n" + waiting + "[read later]\n" + later +
         "[seen]\n" + seen + "[end]\n";
}

// A file of the current version with these lines of titles after empty sections: the first
// of them is line 7.
std::string TitlesBody(const std::string& titles) {
  return "Tekvino state 2\n[feeds]\n[waiting]\n[read later]\n[seen]\n[titles]\n" + titles +
         "[end]\n";
}

// These lines are valid as they stand. Put before a bad line they move the fault one line down,
// which shows that the reader counts lines and does not just name the start of a section.
const std::string kSeenLine = "2026-12-17 09:00:00\thttp://example.pl/1\n";
const std::string kTitleLine = "31http://example.pl/rss\tTytul\n";
const std::string kAlertLine =
    "2026-12-17 09:00:00\t3\t17.12 09:00\texample: \tTytul\t   (teraz)\thttp://example.pl/1\n";

INSTANTIATE_TEST_SUITE_P(
    Files, StateFaultTest,
    ::testing::Values(
        FaultCase{"an empty file", "", StateFault::kNotStateFile, 1},
        FaultCase{"another program's file", "[config]\nCzas=5\n", StateFault::kNotStateFile, 1},
        FaultCase{"a later version", "Tekvino state 3\n[end]\n", StateFault::kUnknownVersion, 1},
        FaultCase{"a version that is no number", "Tekvino state x\n[end]\n",
                  StateFault::kUnknownVersion, 1},
        FaultCase{"the last line without its line break",
                  Body("", "", "", kSeenLine).substr(0, Body("", "", "", kSeenLine).size() - 1),
                  StateFault::kCutShort, 0},
        FaultCase{"a section missing", "Tekvino state 1\n[feeds]\n[waiting]\n[end]\n",
                  StateFault::kCutShort, 0},
        FaultCase{"a line before the first section",
                  "Tekvino state 1\nx\n" + Body("", "", "", "").substr(16), StateFault::kBadLine,
                  2},
        FaultCase{"sections out of order",
                  "Tekvino state 1\n[waiting]\n[feeds]\n[read later]\n[seen]\n[end]\n",
                  StateFault::kBadLine, 2},
        FaultCase{"a feed line with two fields", Body("http://a.pl/rss\t\"1\"\n", "", "", ""),
                  StateFault::kBadLine, 3},
        FaultCase{"an alert of level 7",
                  Body("",
                       "2026-12-17 09:00:00\t7\t17.12 09:00\texample: \tTytul\t   "
                       "(teraz)\thttp://example.pl/1\n",
                       "", ""),
                  StateFault::kBadLine, 4},
        FaultCase{"an alert on the 31st of November",
                  Body("",
                       "2026-11-31 09:00:00\t3\t31.11 09:00\texample: \tTytul\t   "
                       "(teraz)\thttp://example.pl/1\n",
                       "", ""),
                  StateFault::kBadLine, 4},
        FaultCase{"an alert with a field too few",
                  Body("", "2026-12-17 09:00:00\t3\t17.12 09:00\texample: \tTytul\n", "", ""),
                  StateFault::kBadLine, 4},
        FaultCase{"an empty read-later line", Body("", kAlertLine, "\n", ""), StateFault::kBadLine,
                  6},
        FaultCase{"a seen line without its time", Body("", "", "", "http://example.pl/1\n"),
                  StateFault::kBadLine, 6},
        FaultCase{"a seen time without seconds",
                  Body("", "", "", "2026-12-17 09:00\thttp://example.pl/1\n"), StateFault::kBadLine,
                  6},
        FaultCase{"a link that is no UTF-8",
                  Body("", "", "", kSeenLine + "2026-12-17 09:00:00\thttp://example.pl/\xff\n"),
                  StateFault::kNotText, 7},
        FaultCase{"a broken escape", Body("", "", "http://example.pl/\\G1\n", ""),
                  StateFault::kNotText, 5},
        FaultCase{"an escape cut short", Body("", "", "http://example.pl/\\4\n", ""),
                  StateFault::kNotText, 5},
        FaultCase{"lines after the end", Body("", "", "", "") + "[seen]\n[end]\n",
                  StateFault::kBadLine, 6},
        FaultCase{"the titles missing from a file of the current version",
                  "Tekvino state 2\n[feeds]\n[waiting]\n[read later]\n[seen]\n[end]\n",
                  StateFault::kCutShort, 0},
        FaultCase{"a title line without its title", TitlesBody("31http://example.pl/rss\n"),
                  StateFault::kBadLine, 7},
        FaultCase{"an empty title line", TitlesBody(kTitleLine + "\n"), StateFault::kBadLine, 8},
        FaultCase{"a title line with a field too many",
                  TitlesBody("31http://example.pl/rss\tTytul\tx\n"), StateFault::kBadLine, 7},
        FaultCase{"a title that is no UTF-8",
                  TitlesBody(kTitleLine + "31http://a.pl/rss\tTytu\xb3\n"), StateFault::kNotText,
                  8},
        FaultCase{"a feed entry with a broken escape", TitlesBody("31http://a.pl/\\G1\tTytul\n"),
                  StateFault::kNotText, 7},
        FaultCase{"a title with a control byte", TitlesBody("31http://a.pl/rss\tTy\x01tul\n"),
                  StateFault::kNotText, 7},
        FaultCase{"a titles heading twice", TitlesBody("[titles]\n"), StateFault::kBadLine, 7},
        FaultCase{"lines after the end of a file of the current version",
                  TitlesBody(kTitleLine) + "[titles]\n[end]\n", StateFault::kBadLine, 8}));

}  // namespace
}  // namespace tekvino
