#pragma once
// The clock of one run over a data folder: the calendar the game reads and the in-process server's
// clock, one moment for both. It starts at the wall clock's time, or later when an earlier run on the
// folder got further (a run in fixed steps goes faster than the wall), so the times of the server's
// records never go back; then it moves on with the wall clock (the window) or with the game's unscaled
// time (fixed steps: headless, screenshot, tests), however fast the frames run.

#include <atomic>
#include <chrono>
#include <filesystem>

#include "engine/component.h"
#include "platform/calendar_clock.h"

class RunClock : public platform::CalendarClock {
  public:
    // The file in the data folder that keeps the time a run reached.
    static constexpr const char* kFileName = "clock";

    RunClock(const platform::CalendarClock& system, std::filesystem::path folder, bool stepped);

    platform::DateTime Now() const override;
    int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }
    // The same moment for the server, which reads it from its own threads.
    std::chrono::system_clock::time_point ServerNow() const;

    // Seconds of play since the start, for a run in fixed steps; set once a frame.
    void SetElapsed(double seconds) { elapsed_.store(seconds, std::memory_order_relaxed); }
    // Writes the time reached into the folder, for the next run to start from.
    void Keep() const;

  private:
    std::chrono::system_clock::duration Elapsed() const;

    std::filesystem::path file_;
    bool stepped_;
    std::chrono::system_clock::time_point startUtc_;
    std::chrono::steady_clock::time_point startWall_;
    platform::DateTime startLocal_;
    int utcOffsetSeconds_;
    std::atomic<double> elapsed_{0};
};

// Moves a run clock on with the game's unscaled time each frame (fixed steps) and keeps the time
// reached every minute.
class RunClockTicker : public engine::Component {
  public:
    static constexpr float kKeepSeconds = 60;
    RunClock* clock = nullptr;

  protected:
    void Update() override;

  private:
    float sinceKept_ = 0;
};
