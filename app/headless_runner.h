#pragma once
// Plays the game without a window at 40 simulated frames a second, as fast as the machine allows.

#include "app/command_line.h"
#include "app/game_world.h"
#include "platform/json.h"

class HeadlessRunner {
  public:
    static constexpr int kFramesPerSecond = 40;
    // The player reads each tutorial line for half a second before tapping on.
    static constexpr int kTalkTapFrames = 20;

    HeadlessRunner(GameWorld& world, const CommandLine& line) : world_(world), line_(line) {}

    // Runs the whole simulated span, ends the game cleanly and gives the JSON line's object.
    platform::Json Run();

  private:
    GameWorld& world_;
    const CommandLine& line_;
};
