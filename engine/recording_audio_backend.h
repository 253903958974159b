#pragma once
// An audio backend that plays nothing and keeps a list of what it was asked, with the game time, for
// tests. While alive it is the current backend.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio_backend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
  public:
    enum class Kind { Play, Stop, Volume };
    struct Entry {
        Kind kind;
        int source;
        std::string clip;  // Play only
        float volume;      // Play and Volume
        bool loop;
        bool oneShot;
        float time;  // Time::time() when asked
        int64_t frame;
    };

    RecordingAudioBackend() { SetCurrent(this); }
    ~RecordingAudioBackend() override { SetCurrent(nullptr); }
    RecordingAudioBackend(const RecordingAudioBackend&) = delete;
    RecordingAudioBackend& operator=(const RecordingAudioBackend&) = delete;

    void Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // The clips started, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
