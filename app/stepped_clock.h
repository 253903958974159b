#pragma once
// The calendar of a run played in fixed steps (headless, screenshot, tests): it starts at the wall
// clock's time and moves on with the game's unscaled time, so the device's calendar and the in-process
// server's clock agree with play however fast the frames run. The window keeps the real clocks.

#include <atomic>
#include <chrono>

#include "engine/component.h"
#include "platform/calendar_clock.h"

class SteppedClock : public platform::CalendarClock {
  public:
    // Starts at `start`'s time now, with its UTC offset.
    explicit SteppedClock(const platform::CalendarClock& start);

    platform::DateTime Now() const override;
    int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }
    // The same moment for the server, which may read it from its own threads.
    std::chrono::system_clock::time_point ServerNow() const;

    // Seconds of play since the start; set once a frame.
    void SetElapsed(double seconds) { elapsed_.store(seconds, std::memory_order_relaxed); }

  private:
    platform::DateTime startLocal_;
    std::chrono::system_clock::time_point startUtc_;
    int utcOffsetSeconds_;
    std::atomic<double> elapsed_{0};
};

// Moves a stepped clock on with the game's unscaled time at the start of each frame's updates.
class SteppedClockTicker : public engine::Component {
  public:
    SteppedClock* clock = nullptr;

  protected:
    void Update() override;
};
