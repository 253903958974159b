#pragma once
// The device's real calendar: the system clock in the local time zone.

#include "platform/calendar_clock.h"

namespace platform {

class SystemCalendarClock : public CalendarClock {
  public:
    DateTime Now() const override;
    int UtcOffsetSeconds() const override;
};

}  // namespace platform
