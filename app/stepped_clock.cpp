/*
 * Both clocks add the same elapsed play seconds to a start read once in the constructor, so
 * calendar and server time move on together.
 */
#include "app/stepped_clock.h"

#include <cmath>

#include "engine/time.h"

SteppedClock::SteppedClock(const platform::CalendarClock& start)
    : startLocal_(start.Now()),
      startUtc_(std::chrono::system_clock::now()),
      utcOffsetSeconds_(start.UtcOffsetSeconds()) {}

platform::DateTime SteppedClock::Now() const {
    // Only whole seconds count here: 59.9 elapsed adds 59, while ServerNow keeps the fraction.
    return startLocal_.AddSeconds(static_cast<int64_t>(std::floor(elapsed_.load(std::memory_order_relaxed))));
}

std::chrono::system_clock::time_point SteppedClock::ServerNow() const {
    const std::chrono::duration<double> elapsed(elapsed_.load(std::memory_order_relaxed));
    return startUtc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void SteppedClockTicker::Update() {
    if (clock != nullptr) clock->SetElapsed(engine::Time::unscaledTime());
}
