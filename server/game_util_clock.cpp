#include "server/game_util_clock.h"

#include "platform/system_calendar_clock.h"

namespace GameUtil {
namespace {

const platform::CalendarClock* calendarClock = nullptr;

}  // namespace

platform::Result<platform::DateTime> ParseServerTime(std::string_view text) {
    return platform::DateTime::ParseServerText(text);
}

void SetCalendarClock(const platform::CalendarClock* clock) {
    calendarClock = clock;
}

const platform::CalendarClock& CalendarClock() {
    static const platform::SystemCalendarClock systemClock;
    return calendarClock != nullptr ? *calendarClock : systemClock;
}

int64_t LocalUtcOffset() {
    return CalendarClock().UtcOffsetSeconds();
}

}  // namespace GameUtil
