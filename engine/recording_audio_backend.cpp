/*
 * Turns each backend call into one entry, stamped with the game time and frame and appended in
 * call order, so a test can read back what was asked and when.
 */
#include "engine/recording_audio_backend.h"

#include "engine/time.h"

namespace engine {

void RecordingAudioBackend::Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) {
    entries_.push_back({Kind::Play, source, clip, volume, loop, oneShot, Time::time(), Time::frameCount()});
}

void RecordingAudioBackend::Stop(int source) {
    entries_.push_back({Kind::Stop, source, {}, 0, false, false, Time::time(), Time::frameCount()});
}

void RecordingAudioBackend::SetVolume(int source, float volume) {
    entries_.push_back({Kind::Volume, source, {}, volume, false, false, Time::time(), Time::frameCount()});
}

// Returns copies, so the result outlives Clear. Looped and one-shot plays both count, and repeats
// are kept.
std::vector<std::string> RecordingAudioBackend::PlayedClips() const {
    std::vector<std::string> clips;
    for (const Entry& e : entries_) {
        if (e.kind == Kind::Play) clips.push_back(e.clip);
    }
    return clips;
}

}  // namespace engine
