#pragma once
// Where the game reads the calendar: the device's local time and its offset from UTC. Injected so
// tests and the headless runner can set the date.

#include "platform/date_time.h"

namespace platform {

class CalendarClock {
  public:
    virtual ~CalendarClock() = default;
    // Local civil time of the device.
    virtual DateTime Now() const = 0;
    // Local time minus UTC, in seconds (32400 for UTC+9).
    virtual int UtcOffsetSeconds() const = 0;

    DateTime UtcNow() const { return Now().AddSeconds(-UtcOffsetSeconds()); }
};

}  // namespace platform
