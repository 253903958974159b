/*
 * Turns civil dates and their two text forms into a count of seconds from 0001-01-01 00:00:00 and
 * back. Both parsers read fixed-width digits and leave range checks to FromCivil, which uses
 * DaysFromCivil; the getters and writers go back through CivilDate and SecondOfDay. The count
 * stays within 0 and kMaxSeconds because FromCivil rejects other fields and AddSeconds clamps, and
 * the plain divisions and remainders rely on it not being negative.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr int kDaysPerWeek = 7;
constexpr int kServerCentury = 2000;
constexpr int kServerLastYear = 2099;
constexpr int kCenturyYears = 100;

// Days from 1970-01-01 to a proleptic Gregorian date (the well-known era-based method).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, which puts the leap day last, so January and February belong
    // to the year before.
    const int y = month <= 2 ? year - 1 : year;
    // Integer division rounds toward zero; subtracting 399 makes it round down for negative years,
    // so -1 falls in era -1.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before a month counted from March: 31 for 1 (April), 61 for 2
    // (May).
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 1970-01-01 y is 1969, era 4, yearOfEra 369 and
    // dayOfYear 306, so dayOfEra is 135080 and 584388 + 135080 - 719468 gives 0.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

constexpr std::int64_t kEpochDays = DaysFromCivil(DateTime::kMinYear, 1, 1);  // negative: 0001 is before 1970
// The number of days in the whole range, 3652059, times 86400, less one: the last second of
// 9999-12-31.
constexpr std::int64_t kMaxSeconds =
    (DaysFromCivil(DateTime::kMaxYear, 12, 31) - kEpochDays + 1) * DateTime::kSecondsPerDay - 1;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Digits only: the text's fields must not carry signs or blanks.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& out) {
    // The caller checks the length first, as text[i] has no bounds check. `out` may hold a partial
    // number after a failure.
    out = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::string TwoDigits(int value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

Result<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < kMinYear || year > kMaxYear) return Fail("year " + std::to_string(year) + " out of range");
    if (month < 1 || month > kMonthsPerYear) return Fail("month " + std::to_string(month) + " out of range");
    // The month is checked before this, because DaysInMonth indexes its table with it.
    if (day < 1 || day > DaysInMonth(year, month)) {
        return Fail("day " + std::to_string(day) + " out of range for " + std::to_string(year) + "-" +
                    TwoDigits(month));
    }
    if (hour < 0 || hour >= kHoursPerDay) return Fail("hour " + std::to_string(hour) + " out of range");
    if (minute < 0 || minute >= kMinutesPerHour)
        return Fail("minute " + std::to_string(minute) + " out of range");
    if (second < 0 || second >= kSecondsPerMinute)
        return Fail("second " + std::to_string(second) + " out of range");
    const std::int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    return DateTime(days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const std::int64_t epochOffset = -kEpochDays * kSecondsPerDay;
    // Two steps let AddSeconds clamp a huge `seconds`; one sum of offset and `seconds` could
    // overflow.
    return DateTime().AddSeconds(epochOffset).AddSeconds(seconds);
}

DateTime DateTime::Max() {
    return DateTime(kMaxSeconds);
}

DateTime::Civil DateTime::CivilDate() const {
    // The inverse of DaysFromCivil, by the same era-based method.
    const std::int64_t z = seconds_ / kSecondsPerDay + kEpochDays + 719468;
    // z is 306 for 0001-01-01, the smallest count: era 0, yearOfEra 0, dayOfYear 306 and
    // monthFromMarch 10, which give day 1, month 1, year 1.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. On an era's last day, 146096, the terms give
    // 146096 - 100 + 4 - 1 = 145999 and so year 399; without the last term it would be 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int DateTime::Year() const {
    return CivilDate().year;
}
int DateTime::Month() const {
    return CivilDate().month;
}
int DateTime::Day() const {
    return CivilDate().day;
}
int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay() / kSecondsPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(SecondOfDay() / kSecondsPerMinute % kMinutesPerHour);
}
int DateTime::Second() const {
    return static_cast<int>(SecondOfDay() % kSecondsPerMinute);
}

DayOfWeek DateTime::WeekDay() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((seconds_ / kSecondsPerDay + 1) % kDaysPerWeek);
}

DateTime DateTime::Date() const {
    return DateTime(seconds_ - SecondOfDay());
}

std::int64_t DateTime::UnixSeconds() const {
    return seconds_ + kEpochDays * kSecondsPerDay;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Both bounds are far inside int64, so clamping `seconds` first keeps the sum from overflowing.
    const std::int64_t step = std::clamp(seconds, -kMaxSeconds - 1, kMaxSeconds + 1);
    return DateTime(std::clamp(seconds_ + step, std::int64_t{0}, kMaxSeconds));
}

DateTime DateTime::AddDays(std::int64_t days) const {
    // One day more than the last day's index: enough to reach either end from anywhere, and small
    // enough that the product below fits.
    const std::int64_t maxDays = kMaxSeconds / kSecondsPerDay + 1;
    return AddSeconds(std::clamp(days, -maxDays, maxDays) * kSecondsPerDay);
}

std::int64_t DateTime::DaysSince(const DateTime& earlier) const {
    // Each side is cut to whole days before subtracting, so 23:59:59 to 00:00:00 the next day
    // counts as 1.
    return seconds_ / kSecondsPerDay - earlier.seconds_ / kSecondsPerDay;
}

std::string DateTime::ToInvariantText() const {
    const InvariantChars text = ToInvariantChars();
    return std::string(text.data(), text.size());
}

DateTime::InvariantChars DateTime::ToInvariantChars() const {
    const Civil date = CivilDate();
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year, Hour(),
                  Minute(), Second());
    InvariantChars chars;
    std::copy_n(text, chars.size(), chars.begin());
    return chars;
}

Result<DateTime> DateTime::ParseInvariantText(std::string_view text) {
    static constexpr std::string_view kShape = "MM/dd/yyyy HH:mm:ss";
    const auto bad = [&] {
        return Fail("not a date-time \"" + std::string(kShape) + "\": \"" + std::string(text.substr(0, 40)) +
                    "\"");
    };
    // The length test guards the fixed indexes below.
    if (text.size() != kShape.size()) return bad();
    if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return bad();
    }
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, 0, 2, month) || !ReadNumber(text, 3, 2, day) || !ReadNumber(text, 6, 4, year) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) ||
        !ReadNumber(text, 17, 2, second)) {
        return bad();
    }
    return FromCivil(year, month, day, hour, minute, second);
}

std::string DateTime::ToServerText() const {
    static const DateTime kFirst = FromCivil(kServerCentury, 1, 1).Value();
    static const DateTime kLast = FromCivil(kServerLastYear, 12, 31, 23, 59, 59).Value();
    // A date in 1999 is written as "000101000000", while 2024-03-05 07:08:09 gives "240305070809".
    const DateTime held = std::clamp(*this, kFirst, kLast);
    const Civil date = held.CivilDate();
    return TwoDigits(date.year % kCenturyYears) + TwoDigits(date.month) + TwoDigits(date.day) +
           TwoDigits(held.Hour()) + TwoDigits(held.Minute()) + TwoDigits(held.Second());
}

Result<DateTime> DateTime::ParseServerText(std::string_view text) {
    static constexpr std::size_t kLength = 12;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (text.size() != kLength || !ReadNumber(text, 0, 2, year) || !ReadNumber(text, 2, 2, month) ||
        !ReadNumber(text, 4, 2, day) || !ReadNumber(text, 6, 2, hour) || !ReadNumber(text, 8, 2, minute) ||
        !ReadNumber(text, 10, 2, second)) {
        return Fail("not a server time \"yyMMddHHmmss\": \"" + std::string(text.substr(0, 40)) + "\"");
    }
    // Two digits cover 2000 to 2099, so the year passes FromCivil; a date such as "230229" is
    // still rejected there.
    return FromCivil(kServerCentury + year, month, day, hour, minute, second);
}

}  // namespace platform
