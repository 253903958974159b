#include "engine/clip_playback.h"

#include <cmath>

namespace engine {
namespace {

// Matches timed waits: a decimal time is reached on the frame the steps add up to it.
constexpr float kTimeTolerance = 1e-6f;
// Bounds the work of one step when a tiny looping clip meets a huge step.
constexpr int kMaxCyclesPerStep = 1000;

}  // namespace

void ClipPlayback::Advance(float seconds, const std::vector<ClipEvent>& events,
                           const std::function<bool(const std::string&)>& onEvent,
                           const std::function<bool()>& onEnd) {
    if (complete || !(seconds > 0)) return;
    const float from = time;
    const float to = from + seconds;
    const bool fromStart = from == 0;
    const float length = duration;
    const bool loops = loop;
    auto inStep = [&](float at) {
        return at <= to + kTimeTolerance && (at > from + kTimeTolerance || (fromStart && at >= from));
    };
    time = to;
    float cycleStart = length > 0 ? std::floor((from + kTimeTolerance) / length) * length : 0;
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle, cycleStart += length) {
        for (const ClipEvent& e : events) {
            if (inStep(cycleStart + e.time) && !onEvent(e.name)) return;
        }
        if (cycleStart + length > to + kTimeTolerance) return;
        if (!loops) {
            time = length;
            complete = true;
            onEnd();
            return;
        }
        if (!onEnd() || length <= 0) return;
    }
}

}  // namespace engine
