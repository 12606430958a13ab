// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// The current year handed to the parser, fixed so that results do not depend on the clock.
// Two-digit years take their century from it, so "99" reads as 2099 and "11" as 2011.
constexpr int kYear = 2011;

// "YYYY-MM-DD HH:MM:SS", or "none" when no layout matched.
std::string Show(std::optional<DateTime> value) {
  if (!value) {
    return "none";
  }
  // An impossible date is not an empty value: it arrives here as kInvalidDate and is shown as
  // "1899-12-30 00:00:00". The tables rely on that to tell "no layout matched" from "matched, but
  // no such date".
  const DateTimeFields fields = DecodeDateTime(*value);
  // The text takes 19 characters and the terminator as long as the year has four digits, so 32
  // leaves room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", fields.year, fields.month,
                fields.day, fields.hour, fields.minute, fields.second);
  return text;
}

// Builds fresh locale names for each call because ParsePubDate writes the month names it finds
// into them. With a shared object the result of one row could depend on the rows before it.
std::string PubDate(std::string_view text, bool oneHour = false) {
  LocaleNames names = PolishLocaleNames();
  return Show(ParsePubDate(text, oneHour, names, kYear));
}

struct PubDateCase {
  // A std::string rather than a literal pointer, so that a row can hold an embedded NUL or a text
  // of 100000 characters.
  std::string text;
  bool oneHour;
  std::string expected;
};

// Uses EXPECT, so a failing row does not hide the rows after it; the message repeats the text
// because the line number is the same for the whole table.
void ExpectPubDates(const std::vector<PubDateCase>& cases) {
  for (const PubDateCase& row : cases) {
    EXPECT_EQ(PubDate(row.text, row.oneHour), row.expected)
        << "text \"" << row.text << "\"" << (row.oneHour ? " with one hour" : "");
  }
}

// The first number is taken as the day when it can be one: "11-03-15" is 11 March 2015. 99 cannot
// be a day, so "99-03-15" falls through to a year-first layout and gives 2099. 31 February matches
// a layout and becomes the invalid date, while a month name in front matches nothing.
TEST(DateParserTest, ReadsTheDocumentedPublicationDates) {
  ExpectPubDates({
      {"15 Mar 2011 10:00", false, "2011-03-15 10:00:00"},
      {"15 Mar 2011 10:00", true, "2011-03-15 11:00:00"},
      {"1 Mar 2011 10:00", false, "2011-03-01 10:00:00"},
      {"15 Mar 11 10:00", false, "2011-03-15 10:00:00"},
      {"15.03.2011 10:00", false, "2011-03-15 10:00:00"},
      {"11-03-15 10:00", false, "2015-03-11 10:00:00"},
      {"99-03-15 10:00", false, "2099-03-15 10:00:00"},
      {"2011-03-15 10:00", false, "2011-03-15 10:00:00"},
      {"2011-Mar-15 08:30", false, "2011-03-15 08:30:00"},
      {"15/03/2011", false, "2011-03-15 00:00:00"},
      {"11-sep-07", false, "2007-09-11 00:00:00"},
      {"31.02.2011 10:00", false, "1899-12-30 00:00:00"},
      {"Mar 15 2011", false, "none"},
  });
}

// Covers day-first and year-first order, numeric and abbreviated months, two- and four-digit
// years, with and without a time. A text without a time gives midnight. The last two rows show
// that a day before a month name may have a single digit.
TEST(DateParserTest, ReadsEveryLayout) {
  ExpectPubDates({
      {"15.03.2011 10:00", false, "2011-03-15 10:00:00"},
      {"15.03.11 10:00", false, "2011-03-15 10:00:00"},
      {"15 Mar 11 10:00", false, "2011-03-15 10:00:00"},
      {"15-Mar-2011 10:00", false, "2011-03-15 10:00:00"},
      {"2011/03/15 10:00", false, "2011-03-15 10:00:00"},
      {"99.03.15 10:00", false, "2099-03-15 10:00:00"},
      {"99 Mar 15 10:00", false, "2099-03-15 10:00:00"},
      {"2011-Mar-15 08:30", false, "2011-03-15 08:30:00"},
      {"15/03/2011", false, "2011-03-15 00:00:00"},
      {"15/03/11", false, "2011-03-15 00:00:00"},
      {"11-sep-07", false, "2007-09-11 00:00:00"},
      {"15 Mar 2011", false, "2011-03-15 00:00:00"},
      {"2011-03-15", false, "2011-03-15 00:00:00"},
      {"99-03-15", false, "2099-03-15 00:00:00"},
      {"99-Mar-15", false, "2099-03-15 00:00:00"},
      {"2011 Mar 15", false, "2011-03-15 00:00:00"},
      {"1 Mar 2011 10:00", false, "2011-03-01 10:00:00"},
      {"9/Dec/2011 17:45", false, "2011-12-09 17:45:00"},
  });
}

// Each text here could also be read with the year in front, so a change in the order of the
// layouts shows up at once. "20.11.15" must stay 20 November 2015 and not become 15 November 2020.
TEST(DateParserTest, TheEarlierLayoutWinsWhereSeveralMatch) {
  ExpectPubDates({
      // day-month-year before year-month-day
      {"11-03-15 10:00", false, "2015-03-11 10:00:00"},
      {"20.11.15 10:00", false, "2015-11-20 10:00:00"},
      {"15-Mar-11 10:00", false, "2011-03-15 10:00:00"},
      {"15/03/11", false, "2011-03-15 00:00:00"},
      {"11-sep-07", false, "2007-09-11 00:00:00"},
  });
}

TEST(DateParserTest, IgnoresTheCaseOfMonthAbbreviations) {
  ExpectPubDates({
      {"15 MAR 2011 10:00", false, "2011-03-15 10:00:00"},
      {"15 mar 2011 10:00", false, "2011-03-15 10:00:00"},
      {"15 mAr 2011 10:00", false, "2011-03-15 10:00:00"},
      {"15-OCT-11", false, "2011-10-15 00:00:00"},
  });
}

// The break may be "\n", "\r\n" or "\r", each counting as one. A second break, or one between the
// fields, makes the whole text unreadable.
TEST(DateParserTest, AcceptsOneLineBreakAtTheEndOnly) {
  ExpectPubDates({
      {"15 Mar 2011 10:00\n", false, "2011-03-15 10:00:00"},
      {"15 Mar 2011 10:00\r\n", false, "2011-03-15 10:00:00"},
      {"15 Mar 2011 10:00\r", false, "2011-03-15 10:00:00"},
      {"15/03/2011\n", false, "2011-03-15 00:00:00"},
      {"15 Mar 2011 10:00\n\n", false, "none"},
      {"15 Mar\n2011 10:00", false, "none"},
      {"15\n03.2011 10:00", false, "none"},
  });
}

// The whole text has to fit a layout, so seconds, a zone, a doubled blank or an extra leading
// digit spoil it. The year 1999 is refused with four digits although "99" is accepted and read as
// 2099. The row with the NUL passes its length of 18, which is 17 visible characters and the NUL;
// without the length the string would end before the NUL and match.
TEST(DateParserTest, ReportsTextsNoLayoutMatches) {
  ExpectPubDates({
      {"Mar 15 2011", false, "none"},
      {"15.03.1999 10:00", false, "none"},
      {"15 Mar 2011 10:00:00", false, "none"},
      {"15 Mar 2011 10:00 +0000", false, "none"},
      {"15 Mar 2011  10:00", false, "none"},
      {"15 Mar 2011 10.00", false, "none"},
      {"15 Maj 2011 10:00", false, "none"},
      {"115 Mar 2011 10:00", false, "none"},
      {"", false, "none"},
      {" ", false, "none"},
      {std::string("15 Mar 2011 10:00\0", 18), false, "none"},
      {"\xff\xfe\x85\x01", false, "none"},
      {std::string(100000, '1'), false, "none"},
  });
}

// These texts have the shape of a layout but name no real day or time. The parser must then return
// a value, kInvalidDate, and not an empty optional, which is reserved for texts of an unknown
// shape. 2011 is no leap year, so 29.02 belongs here too.
TEST(DateParserTest, ImpossibleDatesAndTimesGiveTheInvalidDate) {
  const std::string texts[] = {
      "31.02.2011 10:00", "29.02.2011 10:00", "00.03.2011 10:00",  "32.03.2011 10:00",
      "39.03.2011 10:00", "15.00.2011 10:00", "15.13.2011 10:00",  "15.19.2011 10:00",
      "15.03.2011 24:00", "15.03.2011 29:00", "31 Apr 2011 10:00", "00/03/11",
  };
  for (const std::string& text : texts) {
    LocaleNames names = PolishLocaleNames();
    const std::optional<DateTime> value = ParsePubDate(text, false, names, kYear);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(*value, kInvalidDate) << text;
  }
}

// The added hour moves day, month and year along: 28.02 at 23:10 becomes 29.02 in the leap year
// 2012 but 01.03 in 2011. An invalid date stays exactly at 1899-12-30 00:00:00; the hour is not
// added to it.
TEST(DateParserTest, OneHourAtElevenPmCarriesIntoTheNextDay) {
  ExpectPubDates({
      {"15 Mar 2011 22:59", true, "2011-03-15 23:59:00"},
      {"15 Mar 2011 23:30", true, "2011-03-16 00:30:00"},
      {"31.03.2011 23:00", true, "2011-04-01 00:00:00"},
      {"31.12.2011 23:59", true, "2012-01-01 00:59:00"},
      {"28.02.2012 23:10", true, "2012-02-29 00:10:00"},
      {"28.02.2011 23:10", true, "2011-03-01 00:10:00"},
      {"15 Mar 2011 23:30", false, "2011-03-15 23:30:00"},
      {"15.03.2011 24:00", true, "1899-12-30 00:00:00"},
      {"31.02.2011 23:00", true, "1899-12-30 00:00:00"},
  });
}

struct DateFormatCase {
  std::string format;
  std::string text;
  // Given per row so that the completion of two-digit years can be tried in other centuries than
  // that of kYear.
  int currentYear;
  bool oneHour;
  std::string expected;
};

// The names are made anew inside the loop, since ParseDateByFormat stores the month names it meets
// and would otherwise carry them into the next row.
void ExpectFormatReads(const std::vector<DateFormatCase>& cases) {
  for (const DateFormatCase& row : cases) {
    LocaleNames names = PolishLocaleNames();
    EXPECT_EQ(Show(ParseDateByFormat(row.format, row.text, row.oneHour, names, row.currentYear)),
              row.expected)
        << "format \"" << row.format << "\", text \"" << row.text << "\", year " << row.currentYear
        << (row.oneHour ? ", one hour" : "");
  }
}

// Tokens count in either case, and NN stands for the minutes. Fields the format or the text does
// not supply keep their start values, 1 January of year 1 at midnight, so "HH:NN" with "10:30"
// gives 0001-01-01 10:30:00. A single "H" reads no hour, and DDD steps over a weekday without
// using it.
TEST(DateParserTest, ReadsTextByTokenFormat) {
  ExpectFormatReads({
      {"DD-MM-YYYY HH:NN", "15-03-2011 10:00", kYear, false, "2011-03-15 10:00:00"},
      {"dd-mm-yyyy hh:nn", "15-03-2011 10:00", kYear, false, "2011-03-15 10:00:00"},
      {"DD-MM-YYYY HH:NN:SS", "15-03-2011 10:00:45", kYear, false, "2011-03-15 10:00:45"},
      {"YYYYMMDD", "20110315", kYear, false, "2011-03-15 00:00:00"},
      {"DDMMYYYY", "15032011", kYear, false, "2011-03-15 00:00:00"},
      {"HH:NN", "10:30", kYear, false, "0001-01-01 10:30:00"},
      {"NN", "30", kYear, false, "0001-01-01 00:30:00"},
      {"HH:NN", "", kYear, false, "0001-01-01 00:00:00"},
      {"", "15-03-2011", kYear, false, "0001-01-01 00:00:00"},
      {"H", "10", kYear, false, "0001-01-01 00:00:00"},
      {"DD MMMMM YYYY", "15 MAR 2011", kYear, false, "2011-03-15 00:00:00"},
      {"DDD DD-MM-YYYY", "Tue 15-03-2011", kYear, false, "2011-03-15 00:00:00"},
  });
}

// A token is content with fewer characters than it asks for, so "10:3" gives minute 3. A separator
// steps over one character unless it is the last: in "105" the 5 is left when "-" is reached,
// stays there and becomes the minute. A year for which no text is left stays 1, as in "15-3".
TEST(DateParserTest, TokensTakeWhatIsLeftAndSeparatorsLeaveTheLastCharacter) {
  ExpectFormatReads({
      {"HH:NN", "10:3", kYear, false, "0001-01-01 10:03:00"},
      {"HH-NN", "105", kYear, false, "0001-01-01 10:05:00"},
      {"DD-MM-YYYY", "15-03-2011 and more", kYear, false, "2011-03-15 00:00:00"},
      {"DD-MM-YYYY HH:NN", "15-03-2011", kYear, false, "2011-03-15 00:00:00"},
      {"DD-MM-YYYY", "15-3", kYear, false, "0001-03-15 00:00:00"},
  });
}

// An element is a token or a separator. With 48 separators DD is element 49 and still reads the
// 15; with 49 it is element 50 and is ignored, so the day stays 1. The dots in the text also show
// that a separator need not equal the character it stands for.
TEST(DateParserTest, ReadsOnlyTheFirstFortyNineElementsOfTheFormat) {
  ExpectFormatReads({
      {std::string(48, '-') + "DD", std::string(48, '.') + "15", kYear, false,
       "0001-01-15 00:00:00"},
      {std::string(49, '-') + "DD", std::string(49, '.') + "15", kYear, false,
       "0001-01-01 00:00:00"},
      {std::string(5000, 'D'), std::string(5000, '9'), kYear, false, "0001-01-01 00:00:00"},
  });
}

// Blanks around a day, month, hour or minute are dropped, but a year keeps them and is then no
// number. What follows depends on the field: the hour "1x" counts as 0 and still gives a valid
// time, while the day "1x" or the year "20x1" makes the date invalid. A sign is read as part of
// the number, so "+1" is 1 and "-1" is out of range.
TEST(DateParserTest, ConvertsNumbersTrimmingAllButYears) {
  ExpectFormatReads({
      {"DD-MM-YYYY HH:NN", " 5- 3-2011  9: 7", kYear, false, "2011-03-05 09:07:00"},
      {"DD-MM-YYYY", "5 -3 -2011", kYear, false, "2011-03-05 00:00:00"},
      {"DD-MM-YYYY", "15-03- 2011", kYear, false, "1899-12-30 00:00:00"},
      // An untrimmed two-digit year that is no number counts as 0 of the current century.
      {"DD-MM-YY", "15-03- 1", kYear, false, "2000-03-15 00:00:00"},
      {"HH:NN", "1x:30", kYear, false, "0001-01-01 00:30:00"},
      {"HH:NN", "+1:30", kYear, false, "0001-01-01 01:30:00"},
      {"HH:NN", "-1:30", kYear, false, "1899-12-30 00:00:00"},
      {"DD-MM-YYYY", "1x-03-2011", kYear, false, "1899-12-30 00:00:00"},
      {"DD-MM-YYYY", "15-03-20x1", kYear, false, "1899-12-30 00:00:00"},
      {"HH:NN:SS", "10:30:61", kYear, false, "1899-12-30 00:00:00"},
  });
}

// A year below 100 gets the century of the current year, even under YYYY: "11" gives 2011 or 1911,
// "2" gives 2002. Three digits are taken as they are, so "201" is the year 201.
TEST(DateParserTest, CompletesTwoDigitYearsWithTheCurrentCentury) {
  ExpectFormatReads({
      {"DD-MM-YY", "15-03-11", 2011, false, "2011-03-15 00:00:00"},
      {"YY-MM-DD", "99-03-15", 1999, false, "1999-03-15 00:00:00"},
      {"YY-MM-DD", "99-03-15", 2150, false, "2199-03-15 00:00:00"},
      {"DD-MM-YYYY", "15.03.11", 2011, false, "2011-03-15 00:00:00"},
      {"DD-MM-YYYY", "15.03.11", 1999, false, "1911-03-15 00:00:00"},
      {"DD-MM-YYYY", "15.03.2", 2011, false, "2002-03-15 00:00:00"},
      {"DD-MM-YYYY", "15.03.201", 2011, false, "0201-03-15 00:00:00"},
  });
}

// DDDD accepts the full names in the locale, in either case and including the Polish letters. A
// shortened name or an English one is not recognised and the date becomes invalid, whereas DDD
// above steps over "Tue".
TEST(DateParserTest, SkipsWeekdayNamesOfTheLocale) {
  ExpectFormatReads({
      {"DDDD DD-MM-YYYY", "wtorek 15-03-2011", kYear, false, "2011-03-15 00:00:00"},
      {"DDDD DD-MM-YYYY", Win1250("środa 16-03-2011"), kYear, false, "2011-03-16 00:00:00"},
      {"DDDD DD-MM-YYYY", Win1250("PONIEDZIAŁEK 14-03-2011"), kYear, false, "2011-03-14 00:00:00"},
      {"DDDD DD-MM-YYYY", "niedz 13-03-2011", kYear, false, "1899-12-30 00:00:00"},
      {"DDDD DD-MM-YYYY", "Tue 15-03-2011", kYear, false, "1899-12-30 00:00:00"},
  });
}

// Genitive, nominative and English abbreviation are all found, under MMM as well as MMMM. "MARCA"
// is taken whole although it contains "MAR"; in "marzec" only "mar" is consumed, which leaves "zec
// 2011" for the rest of the format, where no year can be read.
TEST(DateParserTest, ReadsMonthNames) {
  ExpectFormatReads({
      {"DD MMMM YYYY", "15 MARCA 2011", kYear, false, "2011-03-15 00:00:00"},
      {"DD MMMM YYYY", "15 marca 2011", kYear, false, "2011-03-15 00:00:00"},
      {"DD MMMM YYYY", Win1250("01 października 2011"), kYear, false, "2011-10-01 00:00:00"},
      {"DD MMMM YYYY", Win1250("30 września 2011"), kYear, false, "2011-09-30 00:00:00"},
      {"DD MMM YYYY", "15 lutego 2011", kYear, false, "2011-02-15 00:00:00"},
      {"DD MMMM YYYY", "15 luty 2011", kYear, false, "2011-02-15 00:00:00"},
      {"DD MMMM YYYY", "15 maj 2011", kYear, false, "2011-05-15 00:00:00"},
      {"DD MMMM YYYY", "15 Dec 2011", kYear, false, "2011-12-15 00:00:00"},
      // The English abbreviation inside the nominative is found first and only it is consumed.
      {"DD MMMM YYYY", "15 marzec 2011", kYear, false, "1899-12-30 00:00:00"},
      {"DD MMMM YYYY", "15 xyz 2011", kYear, false, "1899-12-30 00:00:00"},
  });
}

// The hour is added after the fields are put together, so a time without a date also moves to the
// next day, 0001-01-02. The last hour of 9999 has no valid successor and gives the invalid date,
// as do fields that were impossible before the addition.
TEST(DateParserTest, AddsTheHourToTheComposedTime) {
  ExpectFormatReads({
      {"DD-MM-YYYY HH:NN", "15-03-2011 10:00", kYear, true, "2011-03-15 11:00:00"},
      {"DD-MM-YYYY HH:NN", "15-03-2011 23:30", kYear, true, "2011-03-16 00:30:00"},
      {"DD-MM-YYYY HH:NN", "31-12-2011 23:59", kYear, true, "2012-01-01 00:59:00"},
      {"HH:NN", "10:30", kYear, true, "0001-01-01 11:30:00"},
      {"HH:NN", "23:30", kYear, true, "0001-01-02 00:30:00"},
      {"DD-MM-YYYY HH:NN", "31-12-9999 23:00", kYear, true, "1899-12-30 00:00:00"},
      {"DD-MM-YYYY HH:NN", "15-03-2011 24:00", kYear, true, "1899-12-30 00:00:00"},
      {"DD-MM-YYYY HH:NN", "15-13-2011 10:00", kYear, true, "1899-12-30 00:00:00"},
  });
}

// The names object is both input and output: a month name found in the text replaces the entry of
// that month, in capitals. Index 0 is January. The reads share one object on purpose, so their
// order matters.
TEST(DateParserTest, RemembersTheMonthNamesItFound) {
  LocaleNames names = PolishLocaleNames();
  // An untouched copy to compare with, showing which entries the reads left alone.
  const LocaleNames locale = PolishLocaleNames();

  // Only the change to the names is of interest here, so the returned date is dropped.
  ParsePubDate("15 Mar 2011 10:00", false, names, kYear);
  EXPECT_EQ(names.months[2], "MAR");
  EXPECT_EQ(names.months[0], locale.months[0]);
  EXPECT_EQ(names.months[4], locale.months[4]);

  // The longer "MARCA" replaces the "MAR" stored by the read before.
  ParseDateByFormat("DD MMMM YYYY", "15 MARCA 2011", false, names, kYear);
  EXPECT_EQ(names.months[2], "MARCA");

  // Names met earlier in the text than the month read are stored too.
  ParseDateByFormat("DD MMMM YYYY", "15 MARCA 2011 JAN", false, names, kYear);
  EXPECT_EQ(names.months[0], "JAN");
  EXPECT_EQ(names.weekdays, locale.weekdays);
}

// The same text is read twice with a different result, because the read in between turns the entry
// for May from "maj" into "MAY". After that nothing matches "maj" any more. Callers that keep one
// LocaleNames for several texts get this dependence on earlier reads.
TEST(DateParserTest, AStoredMonthNameReplacesTheLocaleNameInLaterReads) {
  LocaleNames names = PolishLocaleNames();
  EXPECT_EQ(Show(ParseDateByFormat("MMMM YYYY", "maj 2011", false, names, kYear)),
            "2011-05-01 00:00:00");
  ParsePubDate("15 May 2011 10:00", false, names, kYear);
  EXPECT_EQ(names.months[4], "MAY");
  EXPECT_EQ(Show(ParseDateByFormat("MMMM YYYY", "maj 2011", false, names, kYear)),
            "1899-12-30 00:00:00");
}

// The position in the arrays gives the month and weekday, so the order is part of what is checked:
// months start with January, weekdays with Sunday.
TEST(DateParserTest, PolishLocaleNamesAreTheNominativeInWindows1250) {
  const LocaleNames names = PolishLocaleNames();
  const std::array<std::string, 12> months = {Win1250("styczeń"),
                                              "luty",
                                              "marzec",
                                              Win1250("kwiecień"),
                                              "maj",
                                              "czerwiec",
                                              "lipiec",
                                              Win1250("sierpień"),
                                              Win1250("wrzesień"),
                                              Win1250("październik"),
                                              "listopad",
                                              Win1250("grudzień")};
  const std::array<std::string, 7> weekdays = {
      "niedziela", Win1250("poniedziałek"), "wtorek", Win1250("środa"),
      "czwartek",  Win1250("piątek"),       "sobota"};
  EXPECT_EQ(names.months, months);
  EXPECT_EQ(names.weekdays, weekdays);
  // Compares raw bytes as well, because the expected arrays above go through the Win1250 helper
  // and an error in it could otherwise hide one in the names.
  EXPECT_EQ(names.months[0], "stycze\xF1");
  EXPECT_EQ(names.weekdays[3], "\x9Croda");
}

// The letter is replaced and not removed, so the length stays the same. That gives
// "2011-03-05T10:20" the blank between date and time which the publication date layouts have. It
// applies to any capital T, also the one in "TUE".
TEST(BlankTimeDesignatorsTest, BlanksOnlyCapitalT) {
  const struct {
    const char* text;
    const char* blanked;
  } rows[] = {
      {"2011-03-05T10:20", "2011-03-05 10:20"},
      {"2011-03-05t10:20", "2011-03-05t10:20"},
      {"TUE 10 Jun", " UE 10 Jun"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(BlankTimeDesignators(row.text), row.blanked) << row.text;
}

}  // namespace
}  // namespace tekvino
