// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AgeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks the phrase AgeText gives for an age in minutes and the whole minutes ElapsedMinutes
// counts between two dates. Expected phrases are written in UTF-8, turned into Windows-1250 and
// put behind kAgeSeparator, so each comparison covers the complete text, blanks included. Most
// phrase tests walk ranges of minutes, so that a limit moved by one minute shows up. The
// elapsed-time tests build dates from fields or by adding durations and expect a distance that is
// never negative.
std::string Age(std::string_view phrase) { return std::string(kAgeSeparator) + Win1250(phrase); }

// Both ends belong to the range. The phrase is the whole bracketed text, except in the plural
// test, where it is just the word for minutes.
struct AgeRange {
  std::int32_t first;
  std::int32_t last;
  std::string phrase;  // UTF-8 here, Windows-1250 in the program
};

TEST(AgeTextTest, PhrasesEveryAgeOfTheSampleTable) {
  // The limits do not follow round hours: 80 to 100 minutes read as one and a half hours, 101
  // already as two, and "przedwczoraj" begins at 2220 minutes, which is 37 hours, and lasts until
  // 4319, one minute short of three days.
  const AgeRange ranges[] = {
      {-5, -5, "(minutę temu)"},    {0, 1, "(minutę temu)"},
      {2, 2, "(2 minuty temu)"},    {5, 5, "(5 minut temu)"},
      {12, 12, "(12 minut temu)"},  {21, 21, "(21 minut temu)"},
      {22, 22, "(22 minuty temu)"}, {25, 25, "(25 minut temu)"},
      {44, 44, "(44 minuty temu)"}, {59, 59, "(59 minut temu)"},
      {60, 79, "(godzinę temu)"},   {80, 100, "(1,5 godz. temu)"},
      {101, 179, "(2 godz. temu)"}, {1439, 1439, "(23 godz. temu)"},
      {1440, 2219, "(wczoraj)"},    {2220, 4319, "(przedwczoraj)"},
      {4320, 4320, "(3 dni temu)"}, {99 * 1440, 100 * 1440 - 1, "(99 dni temu)"},
  };
  for (const AgeRange& range : ranges) {
    const std::string expected = Age(range.phrase);
    for (std::int32_t minutes = range.first; minutes <= range.last; ++minutes) {
      // ASSERT stops at the first wrong minute, since one shifted limit could otherwise report
      // hundreds of failures.
      ASSERT_EQ(AgeText(minutes), expected) << minutes << " minutes";
    }
  }
}

TEST(AgeTextTest, NegativeAndZeroAgesReadAsOneMinute) {
  // The smallest int32 has no positive counterpart, so code that flipped the sign before choosing
  // a phrase would overflow on it.
  const std::int32_t cases[] = {0, -1, -5, -1440, std::numeric_limits<std::int32_t>::min()};
  for (std::int32_t minutes : cases) {
    EXPECT_EQ(AgeText(minutes), Age("(minutę temu)")) << minutes << " minutes";
  }
}

TEST(AgeTextTest, MinutesTakeThePolishPluralForm) {
  // "minuty" after 2, 3 and 4 except in the teens; "minut" everywhere else.
  const AgeRange ranges[] = {
      {2, 4, "minuty"},   {5, 21, "minut"},  {22, 24, "minuty"}, {25, 31, "minut"},
      {32, 34, "minuty"}, {35, 41, "minut"}, {42, 44, "minuty"}, {45, 51, "minut"},
      {52, 54, "minuty"}, {55, 59, "minut"},
  };
  // The ranges join without a gap from 2 to 59, the ages written as a number of minutes. 21, 31,
  // 41 and 51 take "minut", unlike 1, which has its own phrase.
  for (const AgeRange& range : ranges) {
    for (std::int32_t minutes = range.first; minutes <= range.last; ++minutes) {
      EXPECT_EQ(AgeText(minutes),
                Age("(" + std::to_string(minutes) + " " + range.phrase + " temu)"))
          << minutes << " minutes";
    }
  }
}

TEST(AgeTextTest, HoursDropTheMinutes) {
  // Each range ends on the last minute of its hour: 179 minutes is still 2 hours, and 1439 is the
  // last age told in hours.
  const AgeRange ranges[] = {
      {2 * 60, 2 * 60 + 59, "(2 godz. temu)"},
      {3 * 60, 3 * 60 + 59, "(3 godz. temu)"},
      {12 * 60, 12 * 60 + 59, "(12 godz. temu)"},
      {23 * 60, 23 * 60 + 59, "(23 godz. temu)"},
  };
  for (const AgeRange& range : ranges) {
    for (std::int32_t minutes = range.first; minutes <= range.last; ++minutes) {
      EXPECT_EQ(AgeText(minutes), Age(range.phrase)) << minutes << " minutes";
    }
  }
}

TEST(AgeTextTest, AHundredDaysAndMoreKeepTheDaysForm) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The largest int32 is 1491308 days and 127 minutes, so kMax - 1 and kMax share one phrase.
  const AgeRange ranges[] = {
      {100 * 1440, 101 * 1440 - 1, "(100 dni temu)"},
      {365 * 1440 + 7, 365 * 1440 + 7, "(365 dni temu)"},
      {kMax - 1, kMax, "(1491308 dni temu)"},
  };
  for (const AgeRange& range : ranges) {
    // The loop tests for the end before it increments. With range.last at kMax, a "minutes <=
    // range.last" condition could never turn false and the increment would overflow.
    for (std::int32_t minutes = range.first;; ++minutes) {
      EXPECT_EQ(AgeText(minutes), Age(range.phrase)) << minutes << " minutes";
      if (minutes == range.last) {
        break;
      }
    }
  }
}

// The separator at the front, a phrase right behind it, and no three blanks anywhere else.
bool SeparatedOnce(const std::string& text) {
  // The size check must come before the index, which would otherwise read past a text made of the
  // separator alone. The search starts at 1 because the separator itself matches at 0.
  return text.starts_with(kAgeSeparator) && text.size() > kAgeSeparator.size() &&
         text[kAgeSeparator.size()] != ' ' && text.find(kAgeSeparator, 1) == std::string::npos;
}

TEST(AgeTextTest, EveryTextStartsWithTheSeparatorAndHoldsNoOtherRunOfThreeBlanks) {
  // SeparatedOnce reads the constant and would follow a changed value, so the three blanks are
  // pinned here.
  EXPECT_EQ(kAgeSeparator, "   ");
  for (std::int32_t minutes = -100; minutes <= 200 * 1440; ++minutes) {
    ASSERT_TRUE(SeparatedOnce(AgeText(minutes))) << minutes << ": \"" << AgeText(minutes) << "\"";
  }
  for (std::int32_t minutes :
       {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    EXPECT_TRUE(SeparatedOnce(AgeText(minutes))) << minutes << ": \"" << AgeText(minutes) << "\"";
  }
}

struct ElapsedCase {
  DateTimeFields now;
  DateTimeFields then;
  std::int64_t expected;
};

TEST(AgeTextTest, ElapsedMinutesCountsWholeMinutesEitherWay) {
  // Rows cover midnight, a whole year and far dates: 25 March 21:00 is 10 days and 15 hours after
  // 15 March 6:00, so 255 hours.
  const ElapsedCase cases[] = {
      {{2011, 3, 15, 10, 30, 0}, {2011, 3, 15, 9, 0, 0}, 90},
      {{2011, 3, 15, 10, 0, 0}, {2011, 3, 15, 9, 0, 0}, 60},
      {{2011, 3, 15, 10, 0, 0}, {2011, 3, 15, 10, 0, 0}, 0},
      {{2011, 3, 15, 10, 0, 59}, {2011, 3, 15, 10, 0, 0}, 0},
      {{2011, 3, 15, 10, 1, 0}, {2011, 3, 15, 10, 0, 0}, 1},
      {{2011, 3, 16, 0, 10, 0}, {2011, 3, 15, 23, 50, 0}, 20},
      {{2011, 3, 25, 21, 0, 0}, {2011, 3, 15, 6, 0, 0}, 255 * 60},
      {{2012, 1, 1, 0, 0, 0}, {2011, 1, 1, 0, 0, 0}, 365 * 1440},
      {{2011, 3, 15, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, (40617LL + 693593) * 1440},
      {{1899, 12, 30, 0, 0, 0}, {1899, 12, 29, 6, 0, 0}, 18 * 60},
      {{1, 1, 1, 10, 30, 0}, {1, 1, 1, 0, 0, 0}, 630},
  };
  for (const ElapsedCase& row : cases) {
    // The result is dereferenced unchecked, so a new row must hold dates that can be encoded.
    const DateTime now = *EncodeDateTime(row.now);
    const DateTime then = *EncodeDateTime(row.then);
    EXPECT_EQ(ElapsedMinutes(now, then), row.expected)
        << FormatDateMinute(now) << " - " << FormatDateMinute(then);
    EXPECT_EQ(ElapsedMinutes(then, now), row.expected)
        << FormatDateMinute(then) << " - " << FormatDateMinute(now);
  }
}

TEST(AgeTextTest, ElapsedMinutesDropsPartsOfAMinute) {
  using std::chrono::minutes;
  using std::chrono::seconds;
  const DateTime now = *EncodeDateTime({2011, 3, 15, 10, 0, 0});
  const struct {
    // Positive puts the other date before now, negative after it. Parts of a minute are cut
    // towards zero: 59 min 54 s gives 59 both ways, where rounding down a negative difference
    // would give 60.
    seconds earlier;
    std::int64_t expected;
  } cases[] = {
      {minutes{59} + seconds{54}, 59},
      {seconds{59}, 0},
      {minutes{1}, 1},
      {minutes{90} + seconds{30}, 90},
      {-minutes{59} - seconds{54}, 59},
      {-seconds{59}, 0},
      {-minutes{1}, 1},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ElapsedMinutes(now, now - row.earlier), row.expected) << row.earlier.count() << " s";
  }
}

TEST(AgeTextTest, ElapsedMinutesChangesOnlyAtWholeMinutesOverTwoDays) {
  using std::chrono::minutes;
  using std::chrono::seconds;
  const DateTimeFields days[] = {{2011, 3, 15}, {2024, 12, 31}, {2099, 6, 30}};
  // Taken by value, because the loop below overwrites hour and minute. They start at zero, so
  // start is midnight.
  for (DateTimeFields then : days) {
    const DateTime start = *EncodeDateTime(then);
    for (int minute = 0; minute < 2 * 1440; ++minute) {
      const DateTime later = start + minutes{minute};
      ASSERT_EQ(ElapsedMinutes(later, start), minute) << FormatDateMinute(later);
      ASSERT_EQ(ElapsedMinutes(later + seconds{59}, start), minute) << FormatDateMinute(later);
      // One second short of a whole minute counts one less. At minute 0 the date falls one second
      // before start, and that distance is 0 minutes, not -1.
      ASSERT_EQ(ElapsedMinutes(later - seconds{1}, start), minute == 0 ? 0 : minute - 1)
          << FormatDateMinute(later);
      // The day stays that of start, so the second day repeats the first: minute 1500 gives 01:00
      // and an expected 60. This checks dates encoded from fields, not only those reached by
      // adding minutes.
      then.hour = minute % 1440 / 60;
      then.minute = minute % 60;
      ASSERT_EQ(ElapsedMinutes(*EncodeDateTime(then), start), minute % 1440)
          << FormatDateMinute(start) << " to " << then.hour << ":" << then.minute;
    }
  }
}

}  // namespace
}  // namespace tekvino
