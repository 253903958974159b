#pragma once
// Plays the game without a window at 40 simulated frames a second, as fast as the machine allows.

#include <vector>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/script.h"
#include "app/script_player.h"
#include "platform/json.h"

class HeadlessRunner {
  public:
    static constexpr int kFramesPerSecond = 40;
    // The player reads each tutorial line for half a second before tapping on.
    static constexpr int kTalkTapFrames = 20;

    HeadlessRunner(GameWorld& world, const CommandLine& line, std::vector<ScriptStep> script = {})
        : world_(world),
          line_(line),
          script_(std::move(script), [&world](bool paused) { world.Pause(paused); }) {}

    // Runs the whole simulated span (at least up to the script's last step), ends the game cleanly and
    // gives the JSON line's object.
    platform::Json Run();
    // The script's screenshots and dumps that could not be written.
    int scriptFailures() const { return script_.failures(); }

  private:
    GameWorld& world_;
    const CommandLine& line_;
    ScriptPlayer script_;
};
