// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ZoneOffset.h"
#include "tests/support/TestDates.h"

#include <gtest/gtest.h>

#include <optional>

namespace tekvino {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// A date text and the offset expected from its end. An absent offset means that no usable zone was
// read, which is different from an offset of zero as given by GMT.
struct ZoneCase {
  const char* text;
  std::optional<minutes> offset;
};

// Offsets count ahead of UTC, and the sign covers hours and minutes alike: "-03:30" is minus 210
// minutes, not minus three hours plus thirty. "+2400" and "+0160" are refused because the hours or
// the minutes are out of range, and a zone at the start of the text does not count.
const ZoneCase kZoneCases[] = {
    {"Tue, 10 Jun 2003 04:00:00 GMT", minutes(0)},
    {"Tue, 10 Jun 2003 04:00:00 gmt", minutes(0)},
    {"Tue, 10 Jun 2003 04:00 UT", minutes(0)},
    {"10 Jun 2003 04:00:00 UTC  ", minutes(0)},
    {"2003-06-10T04:00:00Z", minutes(0)},
    {"2003-06-10T04:00:00.123Z", minutes(0)},
    {"2003-06-10T04:00:00+02:00", hours(2)},
    {"2003-06-10T04:00:00.5-03:30", -(hours(3) + minutes(30))},
    {"Mon, 05 Mar 2012 14:07:00 +0000", minutes(0)},
    {"Mon, 05 Mar 2012 14:07:00 -0500", hours(-5)},
    {"Mon, 05 Mar 2012 14:07:00 +0545", hours(5) + minutes(45)},
    {"Mon, 05 Mar 2012 14:07:00 EST", hours(-5)},
    {"Mon, 05 Mar 2012 14:07:00 edt", hours(-4)},
    {"Mon, 05 Mar 2012 14:07:00 CST", hours(-6)},
    {"Mon, 05 Mar 2012 14:07:00 CDT", hours(-5)},
    {"Mon, 05 Mar 2012 14:07:00 MST", hours(-7)},
    {"Mon, 05 Mar 2012 14:07:00 MDT", hours(-6)},
    {"Mon, 05 Mar 2012 14:07:00 PST", hours(-8)},
    {"Mon, 05 Mar 2012 14:07:00 PDT", hours(-7)},
    {"Mon, 05 Mar 2012 14:07:00 CET", hours(1)},
    // A fixed offset whatever the date: CEST in January is still two hours.
    {"Mon, 05 Jan 2012 14:07:00 CEST", hours(2)},
    {"5 Mar 2012 4:07 +0100", hours(1)},
    // No zone, or none known, or not where a zone stands: local time.
    {"Mon, 05 Mar 2012 14:07:00", std::nullopt},
    {"Mon, 05 Mar 2012 14:07:00 BST", std::nullopt},
    {"Mon, 05 Mar 2012 14:07:00 +2400", std::nullopt},
    {"Mon, 05 Mar 2012 14:07:00 +0160", std::nullopt},
    {"Mon, 05 Mar 2012 14:07:00 +01", std::nullopt},
    {"Mon, 05 Mar 2012 14:07:00 +0100 (CET)", std::nullopt},
    {"GMT 05 Mar 2012 14:07:00", std::nullopt},
    {"05 Mar 2012", std::nullopt},
    {"", std::nullopt},
};

TEST(ZoneOffsetTest, ReadsTheZoneThatEndsTheDateAfterItsTime) {
  for (const auto& row : kZoneCases) {
    EXPECT_EQ(ReadZoneOffset(row.text), row.offset) << row.text;
  }
}

// The time shown by a clock in a zone with this offset, and the same moment in local time.
struct LocalCase {
  DateTime wall;
  minutes offset;
  DateTime local;
};

// The suites run in Polish time: CET in winter, CEST from the last Sunday of March at 01:00
// UTC to the last Sunday of October at 01:00 UTC.
const LocalCase kLocalCases[] = {
    {At(2024, 1, 15, 10, 0), minutes(0), At(2024, 1, 15, 11, 0)},
    {At(2024, 7, 15, 10, 0), minutes(0), At(2024, 7, 15, 12, 0)},
    {At(2024, 1, 15, 23, 30), hours(-5), At(2024, 1, 16, 5, 30)},
    {At(2024, 3, 31, 0, 59), minutes(0), At(2024, 3, 31, 1, 59)},
    {At(2024, 3, 31, 1, 0), minutes(0), At(2024, 3, 31, 3, 0)},
    {At(2024, 10, 27, 0, 59), minutes(0), At(2024, 10, 27, 2, 59)},
    {At(2024, 10, 27, 1, 0), minutes(0), At(2024, 10, 27, 2, 0)},
    {At(2024, 1, 1, 0, 30), hours(9), At(2023, 12, 31, 16, 30)},
};

// The offset is taken away to reach UTC, then local time is added, which may change the day: 23:30
// at minus five hours is 04:30 UTC on the next day and 05:30 in Polish winter time. The rows
// around the March and October changes are one minute apart in UTC, but their local times jump
// from 01:59 to 03:00 and from 02:59 back to 02:00.
TEST(ZoneOffsetTest, ConvertsToLocalTimeWithSummerTime) {
  for (const auto& row : kLocalCases) {
    // Compared as text to the minute, so a failure shows readable dates.
    EXPECT_EQ(FormatDateMinute(ToLocalTime(row.wall, row.offset)), FormatDateMinute(row.local))
        << FormatDateMinute(row.wall) << " " << row.offset.count();
  }
}

}  // namespace
}  // namespace tekvino
