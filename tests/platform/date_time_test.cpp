/*
 * Checks a calendar time that counts whole seconds from year 1 to year 9999, together with its two
 * text forms, its arithmetic and the clocks that return it. Parsing is strict and reports bad text
 * through a Result, while arithmetic past either end of the range stops at that end. A DateTime
 * carries no time zone: the manual clock holds the offset and derives UTC from it.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/manual_calendar_clock.h"
#include "platform/system_calendar_clock.h"

namespace platform {
namespace {

// A date that does not exist fails the test but still yields a value, so the remaining checks run.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const Result<DateTime> value = DateTime::FromCivil(year, month, day, hour, minute, second);
    EXPECT_TRUE(value.Ok()) << value.Error();
    return value.ValueOr(DateTime());
}

TEST(DateTimeTest, TextsRoundTrip) {
    struct Case {
        DateTime value;
        std::string invariant;
        std::string server;
    };
    // The invariant form is month/day/year. The server form is twelve digits from the year's last
    // two down to the second, so 5 January 2024, 09:30:00 is 24 01 05 09 30 00.
    const std::vector<Case> cases = {
        {At(2024, 1, 5, 9, 30, 0), "01/05/2024 09:30:00", "240105093000"},
        {At(2000, 1, 1), "01/01/2000 00:00:00", "000101000000"},
        {At(2099, 12, 31, 23, 59, 59), "12/31/2099 23:59:59", "991231235959"},
        {At(2024, 2, 29, 12, 0, 1), "02/29/2024 12:00:01", "240229120001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToInvariantText(), c.invariant);
        EXPECT_EQ(c.value.ToServerText(), c.server);
        const Result<DateTime> invariant = DateTime::ParseInvariantText(c.invariant);
        ASSERT_TRUE(invariant.Ok()) << invariant.Error();
        EXPECT_EQ(invariant.Value(), c.value);
        const Result<DateTime> server = DateTime::ParseServerText(c.server);
        ASSERT_TRUE(server.Ok()) << server.Error();
        EXPECT_EQ(server.Value(), c.value);
    }
    EXPECT_EQ(At(1, 1, 1).ToInvariantText(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToInvariantText(), "12/31/9999 23:59:59");
}

TEST(DateTimeTest, ServerTextHoldsYearsOutsideTheCenturyAtItsEnds) {
    // Two digits can only name 2000 to 2099, so an earlier time is written as the first second of
    // that span and a later one as the last. Writing 1999 as 99 would read back as 2099.
    EXPECT_EQ(At(1999, 12, 31, 23, 59, 59).ToServerText(), "000101000000");
    EXPECT_EQ(At(2100, 1, 1).ToServerText(), "991231235959");
}

TEST(DateTimeTest, MalformedAndOutOfRangeTextsAreRejected) {
    // Every field has a fixed width, so a missing zero, a sign or a blank in place of a digit is
    // refused, as is a trailing blank. Days are checked against the month and leap year, year 0
    // does not exist, and neither hour 24 nor a leap second is taken.
    const std::vector<std::string> invariant = {
        "",
        "01/05/2024 09:30",
        "01/05/2024 09:30:00 ",
        " 1/05/2024 09:30:00",
        "1/5/2024 9:30:00",
        "01-05-2024 09:30:00",
        "01/05/2024T09:30:00",
        "+1/05/2024 09:30:00",
        "13/01/2024 00:00:00",
        "00/10/2024 00:00:00",
        "02/30/2024 00:00:00",
        "02/29/2023 00:00:00",
        "04/31/2024 00:00:00",
        "01/00/2024 00:00:00",
        "01/01/0000 00:00:00",
        "01/01/2024 24:00:00",
        "01/01/2024 23:60:00",
        "01/01/2024 23:59:60",
        "2024-01-05 09:30:00",
    };
    for (const std::string& text : invariant) {
        const Result<DateTime> parsed = DateTime::ParseInvariantText(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_FALSE(parsed.Error().empty()) << text;
    }
    // The last two have the right length of twelve characters, so checking the length is not
    // enough: each character must be a digit. 230229 fails because 2023 is no leap year.
    const std::vector<std::string> server = {
        "",
        "24010509300",
        "2401050930000",
        "241305093000",
        "240230093000",
        "230229000000",
        "240100000000",
        "240101240000",
        "240101006000",
        "240101000060",
        "24010509300x",
        "-40105093000",
    };
    for (const std::string& text : server) EXPECT_FALSE(DateTime::ParseServerText(text).Ok()) << text;
}

TEST(DateTimeTest, FieldsWeekDaysAndUnixTime) {
    const DateTime value = At(2024, 3, 1, 13, 4, 5);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 1);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 4);
    EXPECT_EQ(value.Second(), 5);
    EXPECT_EQ(value.Date(), At(2024, 3, 1));

    // Both ends of the range are here. Days before 1970 are the delicate ones, since the remainder
    // of a negative day count is negative in C++. The Sunday at 23:59:59 shows that the time of
    // day does not tip the result into Monday.
    const std::vector<std::pair<DateTime, DayOfWeek>> weekDays = {
        {At(1, 1, 1), DayOfWeek::Monday},      {At(1970, 1, 1), DayOfWeek::Thursday},
        {At(2000, 2, 29), DayOfWeek::Tuesday}, {At(2024, 1, 7, 23, 59, 59), DayOfWeek::Sunday},
        {At(2024, 1, 6), DayOfWeek::Saturday}, {At(9999, 12, 31), DayOfWeek::Friday},
    };
    for (const auto& [day, expected] : weekDays) EXPECT_EQ(day.WeekDay(), expected) << day.ToInvariantText();

    EXPECT_EQ(At(1970, 1, 1).UnixSeconds(), 0);
    // 1704447000 is 19727 days of 86400 seconds plus 34200 seconds, which is 9 hours 30 minutes.
    // The fields are taken as UTC.
    EXPECT_EQ(DateTime::FromUnixSeconds(1704447000), At(2024, 1, 5, 9, 30, 0));
    EXPECT_EQ(At(2024, 1, 5, 9, 30, 0).UnixSeconds(), 1704447000);
}

TEST(DateTimeTest, ArithmeticCrossesMonthsAndYearsAndStopsAtTheEnds) {
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
    EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
    EXPECT_EQ(At(2024, 3, 1).AddSeconds(-1), At(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(At(2024, 1, 2, 0, 0, 1).SecondsSince(At(2024, 1, 1)), 86401);
    EXPECT_EQ(At(2024, 1, 1).SecondsSince(At(2024, 1, 2)), -86400);

    // DaysSince compares dates, not spans of 24 hours: two seconds across midnight count as 1,
    // while 86399 seconds within one day count as 0.
    EXPECT_EQ(At(2024, 1, 2, 0, 0, 1).DaysSince(At(2024, 1, 1, 23, 59, 59)), 1);
    EXPECT_EQ(At(2024, 1, 1, 23, 59, 59).DaysSince(At(2024, 1, 1)), 0);
    EXPECT_EQ(At(2025, 1, 1).DaysSince(At(2024, 1, 1)), 366);

    EXPECT_EQ(DateTime::Max().AddSeconds(1), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    // The plain sum would overflow a signed 64-bit integer, so the limit has to be applied before
    // adding. For days the same holds for the multiplication by 86400.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(INT64_MAX), DateTime::Max());
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(INT64_MIN), DateTime::Min());
    EXPECT_EQ(At(2024, 1, 1).AddDays(INT64_MIN), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Max());
}

TEST(CalendarClockTest, ManualClockIsSetAndAdvanced) {
    // The clock is set in local time, with the offset in seconds east of UTC: 09:30 at +9 hours is
    // 00:30 UTC.
    ManualCalendarClock clock(At(2024, 1, 5, 9, 30), 9 * 3600);
    EXPECT_EQ(clock.UtcNow(), At(2024, 1, 5, 0, 30));
    clock.Advance(15 * 3600);
    EXPECT_EQ(clock.Now(), At(2024, 1, 6, 0, 30));
    clock.Set(At(2030, 6, 1));
    // A new offset leaves the local time alone and moves UTC: midnight at -5 hours is 05:00 UTC.
    clock.SetUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(clock.UtcNow(), At(2030, 6, 1, 5));
}

TEST(CalendarClockTest, SystemClockAgreesWithTheCLibrary) {
    const SystemCalendarClock clock;
    // The clock is read between two readings of the C library, so a slow run cannot fail the test.
    // One second of slack on each side covers differences in rounding.
    const std::time_t before = std::time(nullptr);
    const DateTime utc = clock.UtcNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(utc.UnixSeconds(), static_cast<std::int64_t>(before) - 1);
    EXPECT_LE(utc.UnixSeconds(), static_cast<std::int64_t>(after) + 1);
}

}  // namespace
}  // namespace platform
