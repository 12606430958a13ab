// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tekvino {
namespace {

// Pairs calendar fields with a count that can be worked out independently of the code under test.
struct EncodeCase {
  DateTimeFields fields;
  std::int64_t secondsSince1970;  // `date -u -d @N` shows the same fields
};

// Dates before 1970 give negative counts, and the time of day still runs forward within them:
// 1899-12-30 is -2209161600, and 18:00 on that day is 64800 more, -2209096800. The rows around
// 1899-12-30 guard against a time counted backwards on days before it. From 1 January to 1 March
// 1900 there are 59 days.
TEST(DateTimeTest, EncodesTheSecondsOfTheProlepticGregorianCalendar) {
  const EncodeCase cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1899, 12, 30, 0, 0, 0}, -2'209'161'600},
      {{1899, 12, 30, 18, 0, 0}, -2'209'096'800},
      {{1899, 12, 31, 0, 0, 0}, -2'209'075'200},
      {{1900, 1, 1, 0, 0, 0}, -2'208'988'800},
      {{1900, 3, 1, 0, 0, 0}, -2'203'891'200},  // 1900 is no leap year
      {{2000, 2, 29, 12, 0, 0}, 951'825'600},
      {{2011, 3, 15, 0, 0, 0}, 1'300'147'200},
      {{2011, 3, 15, 10, 0, 0}, 1'300'183'200},
      {{2011, 3, 15, 10, 30, 45}, 1'300'185'045},
      {{9999, 12, 31, 0, 0, 0}, 253'402'214'400},
      {{9999, 12, 31, 23, 59, 59}, 253'402'300'799},
      {{1899, 12, 29, 12, 0, 0}, -2'209'204'800},
      {{1899, 12, 29, 6, 0, 0}, -2'209'226'400},
      {{1, 1, 1, 0, 0, 0}, -62'135'596'800},
      {{1, 1, 1, 10, 30, 0}, -62'135'559'000},
  };
  for (const EncodeCase& row : cases) {
    const std::optional<DateTime> value = EncodeDateTime(row.fields);
    ASSERT_TRUE(value.has_value()) << row.fields.year << "-" << row.fields.month;
    // Holds only while DateTime counts whole seconds from 1970; another resolution or epoch would
    // change the counts.
    EXPECT_EQ(value->time_since_epoch().count(), row.secondsSince1970)
        << row.fields.year << "-" << row.fields.month << "-" << row.fields.day << " "
        << row.fields.hour;
  }
}

// The marker for an invalid date is itself an encodable date, so a text that really names this
// midnight cannot be told apart from a failure.
TEST(DateTimeTest, TheInvalidDateIsMidnightOfThe30thOfDecember1899) {
  EXPECT_EQ(EncodeDateTime({1899, 12, 30, 0, 0, 0}), kInvalidDate);
  EXPECT_EQ(FormatDateMinute(kInvalidDate), "1899-12-30 00:00");
}

// Every row has one bad field, so no other check can cover for a missing one. Years run from 1 to
// 9999, and second 60 is refused, which leaves no room for leap seconds. 1900 is divisible by 100
// but not by 400, hence no 29 February.
TEST(DateTimeTest, RejectsFieldsOutOfRange) {
  const DateTimeFields cases[] = {
      {0, 1, 1, 0, 0, 0},       {10000, 1, 1, 0, 0, 0},   {2011, 0, 1, 0, 0, 0},
      {2011, 13, 1, 0, 0, 0},   {2011, 3, 0, 0, 0, 0},    {2011, 3, 32, 0, 0, 0},
      {2011, 2, 29, 0, 0, 0},   {1900, 2, 29, 0, 0, 0},   {2011, 4, 31, 0, 0, 0},
      {2011, 3, 15, 24, 0, 0},  {2011, 3, 15, -1, 0, 0},  {2011, 3, 15, 10, 60, 0},
      {2011, 3, 15, 10, 0, 60}, {2011, 3, 15, 10, -1, 0}, {-5, 1, 1, 0, 0, 0},
  };
  for (const DateTimeFields& fields : cases) {
    EXPECT_FALSE(EncodeDateTime(fields).has_value())
        << fields.year << "-" << fields.month << "-" << fields.day << " " << fields.hour << ":"
        << fields.minute << ":" << fields.second;
  }
}

bool SameFields(const DateTimeFields& a, const DateTimeFields& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// Makes 1440 round trips for each day, including leap day and both ends of the year range, so that
// an error in splitting off days or hours shows even if it affects a single minute.
TEST(DateTimeTest, DecodesWhatItEncodedAtEveryMinuteOfTheDay) {
  const std::array<DateTimeFields, 6> days = {{
      {2011, 3, 15},
      {2024, 2, 29},
      {1899, 12, 30},
      {1899, 12, 29},
      {1, 1, 1},
      {9999, 12, 31},
  }};
  // Takes a copy of each day, since the loop below writes the time into it.
  for (DateTimeFields fields : days) {
    for (int minute = 0; minute < 24 * 60; ++minute) {
      fields.hour = minute / 60;
      fields.minute = minute % 60;
      // Uses second 59 in every seventh minute, to catch rounding up into the next minute.
      fields.second = minute % 7 == 0 ? 59 : 0;
      // The optional is dereferenced unchecked because the listed days and the generated times are
      // all in range.
      const DateTimeFields decoded = DecodeDateTime(*EncodeDateTime(fields));
      ASSERT_TRUE(SameFields(decoded, fields))
          << fields.year << "-" << fields.month << "-" << fields.day << " " << fields.hour << ":"
          << fields.minute << ":" << fields.second << " read back as " << decoded.hour << ":"
          << decoded.minute << ":" << decoded.second;
    }
  }
}

struct OneHourCase {
  DateTimeFields fields;
  // Empty where no later time exists or the given fields were invalid.
  std::optional<DateTimeFields> expected;
};

// Carries through day, month and year, with 28 February depending on the leap year. An hour after
// 9999-12-31 23:00 would lie in the year 10000, so the result is empty; hour 24 and 31 February
// are refused rather than normalised.
TEST(DateTimeTest, OneHourLaterCarriesPastMidnight) {
  const OneHourCase cases[] = {
      {{2011, 3, 15, 10, 30, 0}, DateTimeFields{2011, 3, 15, 11, 30, 0}},
      {{2011, 3, 15, 22, 59, 59}, DateTimeFields{2011, 3, 15, 23, 59, 59}},
      {{2011, 3, 15, 23, 30, 0}, DateTimeFields{2011, 3, 16, 0, 30, 0}},
      {{2011, 3, 31, 23, 0, 0}, DateTimeFields{2011, 4, 1, 0, 0, 0}},
      {{2011, 12, 31, 23, 59, 0}, DateTimeFields{2012, 1, 1, 0, 59, 0}},
      {{2012, 2, 28, 23, 0, 0}, DateTimeFields{2012, 2, 29, 0, 0, 0}},
      {{2011, 2, 28, 23, 0, 0}, DateTimeFields{2011, 3, 1, 0, 0, 0}},
      {{9999, 12, 31, 23, 0, 0}, std::nullopt},
      {{2011, 3, 15, 24, 0, 0}, std::nullopt},
      {{2011, 2, 31, 10, 0, 0}, std::nullopt},
  };
  for (const OneHourCase& row : cases) {
    const std::optional<DateTimeFields> later = OneHourLater(row.fields);
    // ASSERT on both sides being filled or empty, so that the expected fields can be dereferenced
    // once a result is there.
    ASSERT_EQ(later.has_value(), row.expected.has_value())
        << row.fields.year << "-" << row.fields.month << "-" << row.fields.day << " "
        << row.fields.hour;
    if (later) {
      EXPECT_TRUE(SameFields(*later, *row.expected))
          << row.fields.year << "-" << row.fields.month << "-" << row.fields.day << " "
          << row.fields.hour << " became " << later->year << "-" << later->month << "-"
          << later->day << " " << later->hour;
    }
  }
}

struct DateTextCase {
  DateTimeFields fields;
  char timeSeparator;
  const char* alertDate;
  const char* dateMinute;
};

// Seconds are cut off and not rounded: 08:07:59 gives "08:07". The separator applies to the time
// of the alert date only; FormatDateMinute always writes a colon, and pads the year to four
// digits.
TEST(DateTimeTest, FormatsWithTwoDigitFields) {
  const DateTextCase cases[] = {
      {{2011, 3, 15, 10, 0, 0}, ':', "15.03 10:00", "2011-03-15 10:00"},
      {{2011, 3, 5, 8, 7, 59}, ':', "05.03 08:07", "2011-03-05 08:07"},
      {{2011, 12, 31, 23, 59, 0}, '.', "31.12 23.59", "2011-12-31 23:59"},
      {{1899, 12, 30, 0, 0, 0}, ':', "30.12 00:00", "1899-12-30 00:00"},
      {{1, 1, 1, 10, 30, 0}, ':', "01.01 10:30", "0001-01-01 10:30"},
      {{9999, 12, 31, 23, 59, 59}, ':', "31.12 23:59", "9999-12-31 23:59"},
  };
  for (const DateTextCase& row : cases) {
    const DateTime value = *EncodeDateTime(row.fields);
    EXPECT_EQ(FormatAlertDate(value, row.timeSeparator), row.alertDate);
    EXPECT_EQ(FormatDateMinute(value), row.dateMinute);
  }
}

TEST(DateTimeTest, FormatsTheAlertDateWithAColonByDefault) {
  EXPECT_EQ(FormatAlertDate(*EncodeDateTime({2011, 3, 15, 10, 5, 0})), "15.03 10:05");
}

}  // namespace
}  // namespace tekvino
