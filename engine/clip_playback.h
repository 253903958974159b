#pragma once
// The play head of one animation clip (skeleton tracks, animator states): time, length, loop, and the
// events and ends passed over one step.

#include <functional>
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
    void Advance(float seconds, const std::vector<ClipEvent>& events,
                 const std::function<bool(const std::string&)>& onEvent, const std::function<bool()>& onEnd);
};

}  // namespace engine
