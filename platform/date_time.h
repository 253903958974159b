#pragma once
// A civil date and time to the second (no time zone), with its arithmetic and the two texts the game
// reads and writes: the invariant "MM/dd/yyyy HH:mm:ss" and the server's "yyMMddHHmmss".

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    // 0001-01-01 00:00:00, the earliest value.
    DateTime() = default;
    // Rejects fields out of range, including days past the month's end (Feb 30, Feb 29 of 2023).
    static Result<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
    // Seconds since 1970-01-01 00:00:00, held inside the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime Min() { return DateTime(); }
    static DateTime Max();

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek WeekDay() const;
    // Midnight at the start of the same day.
    DateTime Date() const;
    std::int64_t UnixSeconds() const;

    // Arithmetic stops at Min() and Max() instead of overflowing.
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;
    // Negative when `earlier` is in fact later.
    std::int64_t SecondsSince(const DateTime& earlier) const { return seconds_ - earlier.seconds_; }
    // Calendar days between the two dates (midnights crossed), whatever the times of day.
    std::int64_t DaysSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;

    // "MM/dd/yyyy HH:mm:ss", two digits each except the four-digit year.
    std::string ToInvariantText() const;
    // The same characters, for a caller that writes them into a text of its own.
    using InvariantChars = std::array<char, 19>;
    InvariantChars ToInvariantChars() const;
    static Result<DateTime> ParseInvariantText(std::string_view text);
    // "yyMMddHHmmss" for the years 2000 to 2099; a value outside them is written as the nearest end.
    std::string ToServerText() const;
    static Result<DateTime> ParseServerText(std::string_view text);

  private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil CivilDate() const;
    std::int64_t SecondOfDay() const { return seconds_ % kSecondsPerDay; }

    std::int64_t seconds_ = 0;  // since 0001-01-01 00:00:00
};

}  // namespace platform
