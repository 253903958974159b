#pragma once
// The play head of one animation clip (skeleton tracks, animator states): time, length, loop, and the
// events and ends passed over one step.

#include <cmath>
#include <string>
#include <vector>

namespace engine {

struct ClipEvent {
    float time;
    std::string name;
};

struct ClipPlayback {
    float time = 0;  // seconds played, loops included
    float duration = 0;
    bool loop = false;
    bool complete = false;  // a clip without loop has reached its end and stays there

    // Moves the head on by `seconds`, calling onEvent for each event passed (in (old, new], and at 0 on the
    // very first step) and onEnd each time the end is reached. A callback returns false when the clip was
    // replaced meanwhile; the step then stops without touching this object again.
    template <class OnEvent, class OnEnd>
    void Advance(float seconds, const std::vector<ClipEvent>& events, OnEvent&& onEvent, OnEnd&& onEnd);
    // The same for a clip that has no events and whose ends call nothing: only the time moves on.
    void MoveOn(float seconds) {
        if (!complete && seconds > 0) time += seconds;
    }

    // Matches timed waits: a decimal time is reached on the frame the steps add up to it.
    static constexpr float kTimeTolerance = 1e-6f;
    // Bounds the work of one step when a tiny looping clip meets a huge step.
    static constexpr int kMaxCyclesPerStep = 1000;
};

template <class OnEvent, class OnEnd>
void ClipPlayback::Advance(float seconds, const std::vector<ClipEvent>& events, OnEvent&& onEvent, OnEnd&& onEnd) {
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
