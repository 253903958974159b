#include "localserver/time_text.h"

#include <algorithm>
#include <cstdio>

namespace localserver {

namespace {

using std::chrono::system_clock;

constexpr int kTwoDigitYearSpan = 100;

struct CivilTime {
    int year;
    unsigned month;
    unsigned day;
    long hours;
    long minutes;
    long seconds;
};

CivilTime ToCivil(system_clock::time_point time) {
    auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    auto day = std::chrono::floor<std::chrono::days>(seconds);
    std::chrono::year_month_day date(day);
    std::chrono::hh_mm_ss clock(seconds - day);
    return CivilTime{static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()),
                     static_cast<long>(clock.hours().count()),
                     static_cast<long>(clock.minutes().count()),
                     static_cast<long>(clock.seconds().count())};
}

// Reads exactly `width` decimal digits at `pos`; false when any is not a digit.
bool ReadDigits(const std::string& text, std::size_t pos, std::size_t width, int& value) {
    value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string TimeText::ServerTime(system_clock::time_point time) {
    CivilTime t = ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02u%02u%02ld%02ld%02ld", t.year % kTwoDigitYearSpan, t.month,
                  t.day, t.hours, t.minutes, t.seconds);
    return text;
}

std::string TimeText::DateTime(system_clock::time_point time) {
    CivilTime t = ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02ld:%02ld:%02ld", t.month, t.day, t.year, t.hours,
                  t.minutes, t.seconds);
    return text;
}

std::optional<system_clock::time_point> TimeText::ParseDateTime(const std::string& text) {
    static constexpr char kShape[] = "00/00/0000 00:00:00";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    int month, day, year, hours, minutes, seconds;
    if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
        !ReadDigits(text, 11, 2, hours) || !ReadDigits(text, 14, 2, minutes) ||
        !ReadDigits(text, 17, 2, seconds)) {
        return std::nullopt;
    }
    std::chrono::year_month_day date{std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const std::chrono::sys_seconds when = std::chrono::sys_days(date) + std::chrono::hours(hours) +
                                          std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    // A date beyond the clock's range (year 1 is a client's "no time yet") reads as the nearest end.
    const auto earliest = std::chrono::ceil<std::chrono::seconds>(system_clock::time_point::min());
    const auto latest = std::chrono::floor<std::chrono::seconds>(system_clock::time_point::max());
    return system_clock::time_point(std::clamp(when, earliest, latest));
}

std::int64_t TimeText::EpochSeconds(system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace localserver
