// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Admission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AgeText.h"
#include "engine/PatternError.h"
#include "tests/support/TestDates.h"
#include "tests/support/TestPatterns.h"

namespace tekvino {
namespace {

using Outcome = Admission::Outcome;

// There is no digit in front, so this feed wants every level.
constexpr const char* kFeed = "http://www.example.pl/rss";

// Noon on a winter day, when Polish time is one hour ahead of GMT. Ages in the tests are counted
// from here unless a test moves the clock.
const DateTime kAdmissionNow = At(2012, 3, 5, 12, 0);
// An offset of zero is not the same as no offset: with zero the date is converted from GMT, while
// without one it is taken as local time.
constexpr std::chrono::minutes kGmt{0};

// The default date is 30 minutes before kAdmissionNow, young enough to pass the age limit. The
// written form has to be copied before the date is moved from; it is the text reported when the
// date cannot be read.
FeedItem Item(std::string title, std::string link, std::string date = "2012-03-05 11:30",
              std::optional<std::chrono::minutes> utcOffset = std::nullopt) {
  std::string written = date;
  return {std::move(title), std::move(link), std::move(date), utcOffset, std::move(written)};
}

// Keywords "pozar" (level 2) and "zamach" (level 4); "cwiczenia" excludes.
KeywordLists Patterns() { return KeywordListsOf({{{}, {"pozar"}, {}, {"zamach"}, {"cwiczenia"}}}); }

// One update cycle's worth of state around AdmitItem.
class Cycle {
 public:
  // The keywords go straight to the classifier, so a test that needs others must pass them here;
  // they cannot be changed later.
  explicit Cycle(const KeywordLists& keywords = Patterns()) : classifier_(keywords) {}

  // The state lives on between calls, so a second call meets what the first one recorded. The
  // entry may begin with digits for the levels the feed does not want.
  Admission Admit(const FeedItem& item, std::string_view entry = kFeed) {
    return AdmitItem(item, FeedEntry(entry), context_);
  }

  // These accessors hand out the very objects the context was bound to, so a change made through
  // them counts from the next Admit on.
  Settings& settings() { return settings_; }
  SeenItems& seen() { return seen_; }
  AlertQueue& queue() { return queue_; }
  FixedClock& clock() { return clock_; }
  // The bar width and the time separator are kept in the context itself, which is why they have
  // setters instead of an accessor.
  void SetBarWidth(int width) { context_.barWidth = width; }
  void SetTimeSeparator(char separator) { context_.timeSeparator = separator; }

 private:
  Classifier classifier_;
  SeenItems seen_;
  AlertQueue queue_;
  Settings settings_;
  FixedClock clock_{kAdmissionNow};
  LocaleNames names_ = PolishLocaleNames();
  // Declared last because it is built from the members above, and members are initialised in the
  // order of their declaration. The bar is 1920 pixels wide unless a test sets another width.
  AdmissionContext context_{classifier_, seen_, queue_, settings_, clock_, names_, 1920, ':'};
};

// Both items go through the same cycle, the second after the first; the expected outcome is that
// of the second.
struct SeenCase {
  const char* behaviour;
  FeedItem first;
  FeedItem second;
  Outcome expected;
};

class SeenTest : public ::testing::TestWithParam<SeenCase> {};

// The first item has to be queued, or the outcome of the second would say nothing about
// recognition.
TEST_P(SeenTest, RecognisesAnAdmittedItemByItsWholeLink) {
  Cycle cycle;
  ASSERT_EQ(cycle.Admit(GetParam().first).outcome, Outcome::kQueued);
  EXPECT_EQ(cycle.Admit(GetParam().second).outcome, GetParam().expected) << GetParam().behaviour;
}

// The fixed start has 22 characters, so the link is 302 long. A digit added at the end is
// character 303, well past 255.
const std::string kLongLink = "http://www.example.pl/" + std::string(280, 'a');

// The link alone decides, compared whole and with regard to case. A new title does not make an
// item new, and a # in either text neither ends nor splits it.
INSTANTIATE_TEST_SUITE_P(
    Links, SeenTest,
    ::testing::Values(
        SeenCase{"the same item again", Item("Pozar hali w Lodzi", "http://www.example.pl/1"),
                 Item("Pozar hali w Lodzi", "http://www.example.pl/1"), Outcome::kSeen},
        SeenCase{"a changed title with the same link",
                 Item("Pozar hali w Lodzi", "http://www.example.pl/1"),
                 Item("Pozar hali w Lodzi opanowany", "http://www.example.pl/1"), Outcome::kSeen},
        SeenCase{"the same title with another link",
                 Item("Pozar hali w Lodzi", "http://www.example.pl/1"),
                 Item("Pozar hali w Lodzi", "http://www.example.pl/2"), Outcome::kQueued},
        SeenCase{"a title holding #", Item("Akcja #ratujmy las trwa", "http://www.example.pl/1"),
                 Item("Akcja #ratujmy las trwa", "http://www.example.pl/1"), Outcome::kSeen},
        SeenCase{"a link holding #", Item("Pozar hali w Lodzi", "http://www.example.pl/1#opinie"),
                 Item("Pozar hali w Lodzi", "http://www.example.pl/1#opinie"), Outcome::kSeen},
        SeenCase{"a link longer than 255 characters", Item("Pozar hali w Lodzi", kLongLink),
                 Item("Pozar hali w Lodzi", kLongLink), Outcome::kSeen},
        SeenCase{"links differing only after 255 characters",
                 Item("Pozar hali w Lodzi", kLongLink + "1"),
                 Item("Pozar hali w Lodzi", kLongLink + "2"), Outcome::kQueued},
        SeenCase{"links differing only in case",
                 Item("Pozar hali w Lodzi", "http://www.example.pl/a"),
                 Item("Pozar hali w Lodzi", "http://www.example.pl/A"), Outcome::kQueued}));

// The seen list is shared by all feeds of a cycle, so the second feed's copy is turned away
// although its address differs.
TEST(AdmissionTest, AdmitsTheSameLinkOnlyFromTheFirstFeed) {
  Cycle cycle;
  const FeedItem item = Item("Pozar hali w Lodzi", "http://www.example.pl/1");
  EXPECT_EQ(cycle.Admit(item, "http://www.example.pl/rss").outcome, Outcome::kQueued);
  EXPECT_EQ(cycle.Admit(item, "http://www.other.pl/rss").outcome, Outcome::kSeen);
  EXPECT_EQ(cycle.queue().Size(), 1U);
}

// "Pokaż ostatnie alerty" empties the seen list: an item comes again, unless its alert still
// waits or stands unread on the bar.
TEST(AdmissionTest, AdmitsAgainOnceTheSeenListIsEmptiedUnlessTheAlertStillWaits) {
  Cycle cycle;
  const FeedItem item = Item("Pozar hali w Lodzi", "http://www.example.pl/1");
  ASSERT_EQ(cycle.Admit(item).outcome, Outcome::kQueued);
  // With the seen list empty, only the queue can still recognise the item, and it does so under an
  // outcome of its own.
  cycle.seen().Clear();
  EXPECT_EQ(cycle.Admit(item).outcome, Outcome::kAlreadyWaiting);
  EXPECT_EQ(cycle.queue().Size(), 1U);

  // Taking the alert moves it from the waiting ones to the bar, where the queue goes on
  // remembering it.
  ASSERT_TRUE(cycle.queue().TakeNext());
  cycle.seen().Clear();
  EXPECT_EQ(cycle.Admit(item).outcome, Outcome::kAlreadyWaiting) << "on the bar, unread";

  // No alert waits any more, so the outcome above came from the one on the bar. Only ReleaseShown
  // makes the queue forget it.
  ASSERT_TRUE(cycle.queue().Empty());
  cycle.queue().ReleaseShown();
  cycle.seen().Clear();
  EXPECT_EQ(cycle.Admit(item).outcome, Outcome::kQueued);
  // Clearing and admitting again leaves one record, not two.
  EXPECT_EQ(cycle.seen().Size(), 1U);
}

TEST(AdmissionTest, RecordsTheLinkOfAnAdmittedItemAsMetNow) {
  Cycle cycle;
  // A long title with a # in it shows that the title has no part in the record: the link alone
  // finds it, and the time is the clock's, not the publication date.
  const std::string title = "Akcja #ratujmy " + std::string(90, 'x');
  ASSERT_EQ(cycle.Admit(Item(title, "http://www.example.pl/1")).outcome, Outcome::kQueued);
  ASSERT_EQ(cycle.seen().Size(), 1U);
  EXPECT_EQ(cycle.seen().MetAt("http://www.example.pl/1"), kAdmissionNow);
}

TEST(AdmissionTest, ASeenItemListedAgainCountsAsMetAgain) {
  Cycle cycle;
  const FeedItem item = Item("Pozar hali w Lodzi", "http://www.example.pl/1");
  ASSERT_EQ(cycle.Admit(item).outcome, Outcome::kQueued);
  // Five minutes pass between the two listings. The item is refused the second time, yet its time
  // moves forward, so it counts from the last listing and not from the first.
  cycle.clock().Set(kAdmissionNow + std::chrono::minutes(5));
  EXPECT_EQ(cycle.Admit(item).outcome, Outcome::kSeen);
  EXPECT_EQ(cycle.seen().MetAt("http://www.example.pl/1"), kAdmissionNow + std::chrono::minutes(5));
}

// The digits before the address in the entry are levels the feed refuses, each digit on its own.
// An excluded title counts as 0 or as 9, depending on showExcluded.
struct FilterCase {
  const char* behaviour;
  std::string entry;
  std::string title;
  bool showExcluded;
  Outcome expected;
};

class FeedFilterTest : public ::testing::TestWithParam<FilterCase> {};

// An item is recorded as seen only when it is queued. A dropped one leaves the list empty, so a
// second try gets the same verdict again and not kSeen.
TEST_P(FeedFilterTest, DropsLevelsTheFeedDoesNotWantWithoutRecordingThem) {
  const FilterCase& row = GetParam();
  Cycle cycle;
  cycle.settings().showExcluded = row.showExcluded;
  const FeedItem item = Item(row.title, "http://www.example.pl/1");
  EXPECT_EQ(cycle.Admit(item, row.entry).outcome, row.expected) << row.behaviour;
  const bool queued = row.expected == Outcome::kQueued;
  EXPECT_EQ(cycle.seen().Size(), queued ? 1U : 0U) << row.behaviour;
  EXPECT_EQ(cycle.Admit(item, row.entry).outcome, queued ? Outcome::kSeen : row.expected)
      << row.behaviour << ": judged again";
}

// Prefix 24 means levels 2 and 4, not twenty-four, and level 0 still passes. An excluded title
// falls under prefix 0 while exclusions are hidden; once they are shown it has level 9, which
// prefix 0 lets through and prefix 9 stops.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, FeedFilterTest,
    ::testing::Values(
        FilterCase{"no prefix wants every level", "http://www.example.pl/rss", "Nowy rozklad jazdy",
                   false, Outcome::kQueued},
        FilterCase{"prefix 0 drops a title without keywords", "0http://www.example.pl/rss",
                   "Nowy rozklad jazdy", false, Outcome::kLevelNotWanted},
        FilterCase{"prefix 0 keeps a keyword title", "0http://www.example.pl/rss",
                   "Pozar hali w Lodzi", false, Outcome::kQueued},
        FilterCase{"prefix 24 drops level 2", "24http://www.example.pl/rss", "Pozar hali w Lodzi",
                   false, Outcome::kLevelNotWanted},
        FilterCase{"prefix 24 drops level 4", "24http://www.example.pl/rss",
                   "Zamach stanu w Tajlandii", false, Outcome::kLevelNotWanted},
        FilterCase{"prefix 24 keeps level 0", "24http://www.example.pl/rss", "Nowy rozklad jazdy",
                   false, Outcome::kQueued},
        FilterCase{"prefix 0 drops an excluded keyword title", "0http://www.example.pl/rss",
                   "Pozar hali - cwiczenia strazy", false, Outcome::kLevelNotWanted},
        FilterCase{"prefix 0 keeps an excluded title shown as 9", "0http://www.example.pl/rss",
                   "Pozar hali - cwiczenia strazy", true, Outcome::kQueued},
        FilterCase{"prefix 9 drops an excluded title shown as 9", "9http://www.example.pl/rss",
                   "Pozar hali - cwiczenia strazy", true, Outcome::kLevelNotWanted}));

// The limit is an int here for readable rows and is narrowed to 8 bits in the test, so a row may
// hold 0 to 255.
struct AgeCase {
  const char* behaviour;
  int maxAgeHours;
  DateTime published;
  Outcome expected;
};

class AgeFilterTest : public ::testing::TestWithParam<AgeCase> {};

// The publication time goes through its text form, as a feed would give it, with no offset and so
// in local time. As with the level filter, an item that is too old is not recorded as seen.
TEST_P(AgeFilterTest, AdmitsOnlyItemsYoungerThanTheLimit) {
  const AgeCase& row = GetParam();
  Cycle cycle;
  cycle.settings().maxAgeHours = static_cast<std::uint8_t>(row.maxAgeHours);
  const FeedItem item =
      Item("Pozar hali w Lodzi", "http://www.example.pl/1", FormatDateMinute(row.published));
  EXPECT_EQ(cycle.Admit(item).outcome, row.expected) << row.behaviour;
  EXPECT_EQ(cycle.seen().Size(), row.expected == Outcome::kQueued ? 1U : 0U) << row.behaviour;
}

// The age in minutes must be strictly below the limit. With 12 hours, or 720 minutes, 00:01 is 719
// minutes before noon and passes, while 00:00 is 720 and does not. A date ahead of the clock is
// measured by its distance, so 23:59 the same day passes too. Under a limit of 0 nothing can be
// young enough.
INSTANTIATE_TEST_SUITE_P(
    Limits, AgeFilterTest,
    ::testing::Values(
        AgeCase{"11:59 old under 12 hours", 12, At(2012, 3, 5, 0, 1), Outcome::kQueued},
        AgeCase{"12:00 old under 12 hours", 12, At(2012, 3, 5, 0, 0), Outcome::kTooOld},
        AgeCase{"11:59 ahead counts as old as 11:59 past", 12, At(2012, 3, 5, 23, 59),
                Outcome::kQueued},
        AgeCase{"12:00 ahead counts as old as 12:00 past", 12, At(2012, 3, 6, 0, 0),
                Outcome::kTooOld},
        AgeCase{"limit 0 drops even a brand new item", 0, kAdmissionNow, Outcome::kTooOld},
        AgeCase{"limit 99 admits 98:59", 99, At(2012, 3, 1, 9, 1), Outcome::kQueued},
        AgeCase{"limit 99 drops 99:00", 99, At(2012, 3, 1, 9, 0), Outcome::kTooOld},
        AgeCase{"limit 255 admits 254:59", 255, At(2012, 2, 24, 2, 1), Outcome::kQueued}));

// The last field is empty both when the date was read and when the item had none. Otherwise it
// holds the text exactly as the feed wrote it.
struct AdmissionDateCase {
  const char* behaviour;
  FeedItem item;
  DateTime published;
  std::optional<std::string> unrecognised;
};

class AdmissionDateTest : public ::testing::TestWithParam<AdmissionDateCase> {};

TEST_P(AdmissionDateTest, ReadsThePublicationDate) {
  const AdmissionDateCase& row = GetParam();
  Cycle cycle;
  // The admission tells whether the date was understood; the date that was actually used has to be
  // read from the queued alert.
  const Admission admission = cycle.Admit(row.item);
  EXPECT_EQ(admission.outcome, Outcome::kQueued) << row.behaviour;
  EXPECT_EQ(admission.unrecognisedDate, row.unrecognised) << row.behaviour;
  const auto alert = cycle.queue().TakeNext();
  ASSERT_TRUE(alert.has_value()) << row.behaviour;
  // The dates are compared as text to the minute, so finer parts play no role.
  EXPECT_EQ(FormatDateMinute(alert->published), FormatDateMinute(row.published)) << row.behaviour;
  // The age has to follow from the converted date and not from the one written in the feed.
  EXPECT_EQ(alert->ageText,
            AgeText(static_cast<std::int32_t>(ElapsedMinutes(row.published, kAdmissionNow))))
      << row.behaviour;
}

// An offset is taken off to reach GMT, then the Polish winter hour is added. For the eastern row
// 12:00 less 9 hours is 03:00 GMT, so 04:00 here; for New York 18:01 plus 5 is 23:01 GMT, so 00:01
// the next day. A date that cannot be read is replaced by the clock's time, so its item counts as
// brand new and is still queued.
INSTANTIATE_TEST_SUITE_P(
    Dates, AdmissionDateTest,
    ::testing::Values(
        AdmissionDateCase{
            "an RFC 822 date cut to its minutes",
            Item("Pozar hali w Lodzi", "http://www.example.pl/1", "05 Mar 2012 10:15"),
            At(2012, 3, 5, 10, 15), std::nullopt},
        AdmissionDateCase{
            "a GMT date is an hour later in Polish winter",
            Item("Pozar hali w Lodzi", "http://www.example.pl/1", "05 Mar 2012 10:15", kGmt),
            At(2012, 3, 5, 11, 15), std::nullopt},
        AdmissionDateCase{"a date from the east that looked like the future is eight hours old",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", "05 Mar 2012 12:00",
                               std::chrono::hours(9)),
                          At(2012, 3, 5, 4, 0), std::nullopt},
        AdmissionDateCase{"a New York date late last evening is from just after midnight here",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", "04 Mar 2012 18:01",
                               std::chrono::hours(-5)),
                          At(2012, 3, 5, 0, 1), std::nullopt},
        AdmissionDateCase{"an ISO date reads once its T is a blank",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", "2012-03-05T11:30"),
                          At(2012, 3, 5, 11, 30), std::nullopt},
        AdmissionDateCase{"a lower-case t stays and the date is not recognised",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", "2012-03-05t11:30"),
                          kAdmissionNow, "2012-03-05t11:30"},
        AdmissionDateCase{"an unrecognised date takes the clock's time and is reported as written",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", "Today 11:30"),
                          kAdmissionNow, "Today 11:30"},
        AdmissionDateCase{"an item without a date takes the clock's time, with nothing to tell",
                          Item("Pozar hali w Lodzi", "http://www.example.pl/1", ""), kAdmissionNow,
                          std::nullopt}));

// Eastern Standard Time against the 12-hour limit: 11:59 old in New York's terms is 17:59
// old read as local time, and the other way round.
TEST(AdmissionTest, TheAgeLimitCountsFromTheMomentTheZoneGives) {
  Cycle cycle;
  const std::chrono::minutes est = std::chrono::hours(-5);
  // 18:01 in New York is 00:01 here, 719 minutes before noon, so the item is just young enough.
  EXPECT_EQ(
      cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/1", "04 Mar 2012 18:01", est))
          .outcome,
      Outcome::kQueued);
  // One minute earlier makes it 720 minutes, which is the limit itself. The link is a new one, so
  // that the seen list cannot be what turns it away.
  EXPECT_EQ(
      cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/2", "04 Mar 2012 18:00", est))
          .outcome,
      Outcome::kTooOld);
}

// RSS 1.0's dc:date may be a day alone.
TEST(AdmissionTest, ADayAloneIsThatDayAtMidnightWithNothingToTell) {
  Cycle cycle;
  // From midnight to noon is exactly 12 hours, which a 12-hour limit would already refuse.
  cycle.settings().maxAgeHours = 24;
  const Admission admission =
      cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/1", "2012-03-05"));
  EXPECT_EQ(admission.outcome, Outcome::kQueued);
  EXPECT_EQ(admission.unrecognisedDate, std::nullopt);
  const auto alert = cycle.queue().TakeNext();
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(FormatDateMinute(alert->published), FormatDateMinute(At(2012, 3, 5, 0, 0)));
}

TEST(AdmissionTest, AGmtDateIsTwoHoursLaterInPolishSummer) {
  Cycle cycle;
  // The clock is moved to July first; against the March date the item would be months away and
  // dropped. 09:15 GMT becomes 11:15 with summer time, 45 minutes before the clock.
  cycle.clock().Set(At(2012, 7, 5, 12, 0));
  ASSERT_EQ(
      cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/1", "05 Jul 2012 09:15", kGmt))
          .outcome,
      Outcome::kQueued);
  EXPECT_EQ(cycle.queue().TakeNext()->published, At(2012, 7, 5, 11, 15));
}

// Follows one item through to its alert. The separator set here shows up between hours and minutes
// in the date text, and 09:05 to noon makes the 175 minutes of the age. The feed refuses level 3
// alone, so a level 4 title passes, and the link keeps its query untouched.
TEST(AdmissionTest, QueuesAnAlertRecordOfTheItem) {
  Cycle cycle;
  cycle.SetTimeSeparator('.');
  const Admission admission =
      cycle.Admit(Item("Zamach stanu w Tajlandii", "http://www.example.pl/swiat/1?a=1&b=2",
                       "05 Mar 2012 09:05"),
                  "3https://www.news.example.pl/rss");
  ASSERT_EQ(admission.outcome, Outcome::kQueued);
  const auto alert = cycle.queue().TakeNext();
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->published, At(2012, 3, 5, 9, 5));
  EXPECT_EQ(alert->dateText, "05.03 09.05");
  EXPECT_EQ(alert->label, "example: ");
  EXPECT_EQ(alert->title, "Zamach stanu w Tajlandii");
  EXPECT_EQ(alert->ageText, AgeText(175));
  EXPECT_EQ(alert->level, 4);
  EXPECT_EQ(alert->link, "http://www.example.pl/swiat/1?a=1&b=2");
}

// The level is the one the queued alert must carry, not a limit or a filter.
struct ExcludedCase {
  bool showExcluded;
  int level;
};

class ExcludedLevelTest : public ::testing::TestWithParam<ExcludedCase> {};

// The title has a level 2 keyword and an exclusion. In neither setting is it dropped, since the
// feed refuses no level; what changes is the level it is queued with, 0 or 9.
TEST_P(ExcludedLevelTest, QueuesAnExcludedKeywordTitleAsTheSettingSays) {
  Cycle cycle;
  cycle.settings().showExcluded = GetParam().showExcluded;
  ASSERT_EQ(cycle.Admit(Item("Pozar hali - cwiczenia strazy", "http://www.example.pl/1")).outcome,
            Outcome::kQueued);
  EXPECT_EQ(cycle.queue().TakeNext()->level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Setting, ExcludedLevelTest,
                         ::testing::Values(ExcludedCase{false, 0}, ExcludedCase{true, 9}));

// The items come in with the oldest first and the middle one last, so neither the order of arrival
// nor its reverse gives the expected result. The level 4 title ends up last, which shows that
// importance is left out of the order.
TEST(AdmissionTest, InsertsInTheOrderTheSettingsAskFor) {
  Cycle cycle;
  cycle.settings().importanceFirst = false;
  cycle.settings().newestFirst = true;
  cycle.Admit(Item("Zamach stanu w Tajlandii", "http://www.example.pl/1", "05 Mar 2012 09:00"));
  cycle.Admit(Item("Nowy rozklad jazdy", "http://www.example.pl/2", "05 Mar 2012 11:00"));
  cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/3", "05 Mar 2012 10:00"));
  std::vector<std::string> shown;
  while (auto alert = cycle.queue().TakeNext()) shown.push_back(alert->title);
  EXPECT_EQ(shown, (std::vector<std::string>{"Nowy rozklad jazdy", "Pozar hali w Lodzi",
                                             "Zamach stanu w Tajlandii"}));
}

// Lengths are for the text before any cut. The test works out the title's own length by taking off
// the label and the age text.
struct ShorteningCase {
  const char* behaviour;
  int barWidth;
  std::size_t displayLength;  // label, title and age text before shortening
  bool shortened;
};

class ShorteningTest : public ::testing::TestWithParam<ShorteningCase> {};

// The width has to be set before the item is admitted, since the title is cut on its way into the
// queue and not when it is shown.
TEST_P(ShorteningTest, ShortensALongTitleOnlyWhenTheTextWouldNotFit) {
  const ShorteningCase& row = GetParam();
  Cycle cycle;
  cycle.SetBarWidth(row.barWidth);
  const std::string label = "example: ";
  const std::string ageText = AgeText(30);
  // Filler of the exact length the row asks for. Its first 6 characters are then replaced by
  // "Pozar ", also 6 long, which gives the title a keyword without changing its length. A row must
  // therefore leave room for at least 6 characters.
  const std::string title(row.displayLength - label.size() - ageText.size(), 't');
  ASSERT_EQ(cycle.Admit(Item("Pozar " + title.substr(6), "http://www.example.pl/1")).outcome,
            Outcome::kQueued);
  const auto alert = cycle.queue().TakeNext();
  ASSERT_TRUE(alert.has_value());
  // A cut title keeps its first 80 characters, the 6 of "Pozar " and 74 of filler, and gains three
  // dots.
  const std::string expected =
      row.shortened ? "Pozar " + title.substr(6, 74) + "..." : "Pozar " + title.substr(6);
  EXPECT_EQ(alert->title, expected) << row.behaviour;
  // The label and the age text are kept whole; only the title gives way.
  EXPECT_EQ(alert->DisplayText(), label + expected + ageText) << row.behaviour;
}

// The age text of a 30-minute-old item is the same for every row; lengths are of the whole
// display text "example: " + title + age text.
const std::size_t kFixedPart = std::string("example: ").size() + AgeText(30).size();

// Two conditions must meet for a cut: the text does not fit the bar and the title has more than 85
// characters. The rows stand on either side of each boundary, 85 and 86 for the title, 318 and 319
// for the whole text on a bar of 3840 pixels. On a very narrow bar the title's length alone
// decides.
INSTANTIATE_TEST_SUITE_P(
    Widths, ShorteningTest,
    ::testing::Values(
        ShorteningCase{"1280: a 90-character title that does not fit is cut", 1280, kFixedPart + 90,
                       true},
        ShorteningCase{"1280: an 86-character title that does not fit is cut", 1280,
                       kFixedPart + 86, true},
        ShorteningCase{"1280: an 85-character title is never cut", 1280, kFixedPart + 85, false},
        ShorteningCase{"3840: a display text of 318 characters fits", 3840, 318, false},
        ShorteningCase{"3840: a display text of 319 characters is cut", 3840, 319, true},
        ShorteningCase{"a bar narrower than 340 pixels cuts every long title", 300, kFixedPart + 86,
                       true},
        ShorteningCase{"a bar narrower than 340 pixels keeps a short title", 300, kFixedPart + 20,
                       false}));

TEST(AdmissionTest, LetsAPatternErrorThroughWithoutRecordingTheItem) {
  KeywordLists keywords = Patterns();
  // Index 3 is the level 4 list, so the other lists keep their good patterns.
  keywords.lists[3] = PatternsIn("alert4", {""});
  Cycle cycle(keywords);
  // The error comes out of AdmitItem to its caller although the title has a valid level 2 keyword.
  // It leaves before the seen list or the queue is touched, so the same item can be admitted once
  // the pattern is put right.
  EXPECT_THROW(cycle.Admit(Item("Pozar hali w Lodzi", "http://www.example.pl/1")), PatternError);
  EXPECT_EQ(cycle.seen().Size(), 0U);
  EXPECT_TRUE(cycle.queue().Empty());
}

}  // namespace
}  // namespace tekvino
