#pragma once
// GameUtil's clock helpers, below the server clock that uses them: the server's time text and the
// device's calendar.

#include <cstdint>
#include <string_view>

#include "platform/calendar_clock.h"
#include "platform/date_time.h"
#include "platform/result.h"

namespace GameUtil {

// "yyMMddHHmmss" exactly, years 2000 to 2099.
platform::Result<platform::DateTime> ParseServerTime(std::string_view text);
// The device's offset from UTC now, in seconds.
int64_t LocalUtcOffset();
// Where the device's calendar is read; the system clock until a test or the headless runner sets one.
// The clock must outlive its use; nullptr restores the system clock.
void SetCalendarClock(const platform::CalendarClock* clock);
const platform::CalendarClock& CalendarClock();

}  // namespace GameUtil
