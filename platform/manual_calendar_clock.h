#pragma once
// A calendar clock that tests set and move by hand.

#include "platform/calendar_clock.h"

namespace platform {

class ManualCalendarClock : public CalendarClock {
  public:
    explicit ManualCalendarClock(DateTime now = DateTime(), int utcOffsetSeconds = 0)
        : now_(now), utcOffsetSeconds_(utcOffsetSeconds) {}

    DateTime Now() const override { return now_; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }

    void Set(DateTime now) { now_ = now; }
    void Advance(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }
    void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

  private:
    DateTime now_;
    int utcOffsetSeconds_;
};

}  // namespace platform
