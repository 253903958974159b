#include "platform/system_calendar_clock.h"

#include <ctime>

namespace platform {
namespace {

// The zone offset in force at `now`; daylight saving moves it, so it is read each time.
long OffsetAt(std::time_t now) {
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

DateTime SystemCalendarClock::Now() const {
    const std::time_t now = std::time(nullptr);
    return DateTime::FromUnixSeconds(static_cast<std::int64_t>(now) + OffsetAt(now));
}

int SystemCalendarClock::UtcOffsetSeconds() const {
    return static_cast<int>(OffsetAt(std::time(nullptr)));
}

}  // namespace platform
