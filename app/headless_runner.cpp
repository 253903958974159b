#include "app/headless_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/input.h"

platform::Json HeadlessRunner::Run() {
    const auto frames = std::max(static_cast<int64_t>(std::llround(line_.seconds * kFramesPerSecond)),
                                 static_cast<int64_t>(std::ceil(script_.lastSeconds() * kFramesPerSecond - 1e-6)));
    const float step = 1.0f / kFramesPerSecond;
    // Taps are spread evenly: the k-th tap falls in the frame whose end first reaches k / K seconds.
    int64_t tapsGiven = 0;
    int64_t upgrades = 0;
    const auto start = std::chrono::steady_clock::now();
    int64_t frame = 1;
    for (; frame <= frames && !world_.quitRequested(); ++frame) {
        const double frameEnd = static_cast<double>(frame) / kFramesPerSecond;
        // The replies first, so that zero-length frames do not take this frame's input.
        world_.WaitForEveryReply();
        // The script's pointer goes first; a tap of the runner's own then falls in a later frame.
        if (!script_.BeforeFrame(frameEnd)) {
            const auto tapsDue = static_cast<int64_t>(std::floor(frameEnd * line_.tapsPerSecond + 1e-9));
            if (tapsDue > tapsGiven) {
                engine::Input::PressPointer(world_.NextTapPoint());
                tapsGiven = tapsDue;
            } else if (frame % kTalkTapFrames == 0 && world_.isTalking()) {
                engine::Input::PressPointer(world_.fieldTapPoint());
            }
        }
        world_.scene().Frame(step);
        script_.AfterFrame(world_.scene(), frameEnd);
        // --auto-upgrade: a simple player buys the cheapest affordable stat level once a second.
        if (line_.autoUpgrade && frame % kFramesPerSecond == 0 && world_.BuyCheapestUpgrade()) ++upgrades;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    world_.Shutdown();  // the report counts the last save's reply

    platform::Json out;
    out["frames"] = frame - 1;
    out["simulated_seconds"] = static_cast<double>(frame - 1) / kFramesPerSecond;
    out["taps"] = tapsGiven;
    if (line_.autoUpgrade) out["upgrades_bought"] = upgrades;
    world_.Report(out);
    out["wall_seconds"] = wall.count();
    return out;
}
