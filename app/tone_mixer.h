#pragma once
// Mixes a short generated tone for every clip played, since no recorded sound ships: each clip name
// gives its own pitch, so sounds stay tell-apart. Looping clips repeat their tone softly.

#include <cstdint>
#include <string>
#include <vector>

class ToneMixer {
public:
    struct Tone {
        float frequency;  // Hz
        float seconds;    // length of one tone
    };

    explicit ToneMixer(int sampleRate) : sampleRate_(sampleRate) {}

    // The tone of a clip name (stable for the name).
    static Tone ToneFor(const std::string& clip);

    void Play(int source, const std::string& clip, float volume, bool loop, bool oneShot);
    void Stop(int source);
    void SetVolume(int source, float volume);
    // Adds the playing voices into `out` (mono samples in -1..1) and advances them.
    void Mix(float* out, int samples);
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        int source;
        Tone tone;
        float volume;
        bool loop;
        int64_t position;  // samples since the tone began
    };

    static constexpr float kLoopPeriod = 1.2f;   // a looping clip sounds once per period
    static constexpr float kLoopLoudness = 0.25f;

    int sampleRate_;
    std::vector<Voice> voices_;
};
