/*
 * Turns clip names into decaying sine tones and sums the sounding ones into a sample buffer. Play
 * hashes the name into a tone and stores it as a voice; Mix advances each voice by the block
 * length and drops the finished ones. Both work on one voice list with no locking here, so calls
 * must not overlap.
 */
#include "app/tone_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A pentatonic ladder keeps any two clips pleasant together.
constexpr std::array kSteps{0, 2, 4, 7, 9};
constexpr float kBaseFrequency = 220.0f;
constexpr float kMaxLevel = 0.3f;  // one voice never fills the range, so a few can sound at once

uint32_t Hash(const std::string& text) {
    uint32_t hash = 2166136261u;
    // The cast stops bytes above 127 from sign-extending, so a name hashes alike whether char is
    // signed or not.
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

// The hash picks one of 5 steps, 3 octaves and 5 lengths: step 9 in octave 2 is 33 semitones,
// about 1480 Hz, and lengths run from 0.08 to 0.20 s.
ToneMixer::Tone ToneMixer::ToneFor(const std::string& clip) {
    const uint32_t hash = Hash(clip);
    const int step = kSteps[hash % kSteps.size()];
    const int octave = static_cast<int>((hash >> 8) % 3);
    const float semitones = static_cast<float>(step + 12 * octave);
    const float seconds = 0.08f + static_cast<float>((hash >> 16) % 5) * 0.03f;
    return {kBaseFrequency * std::pow(2.0f, semitones / 12.0f), seconds};
}

void ToneMixer::Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) {
    // A one-shot overlaps what its source already plays; any other clip replaces it, earlier
    // one-shots included.
    if (!oneShot) Stop(source);
    voices_.push_back({source, ToneFor(clip), std::clamp(volume, 0.0f, 1.0f), loop, 0});
}

void ToneMixer::Stop(int source) {
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void ToneMixer::SetVolume(int source, float volume) {
    for (Voice& v : voices_) {
        if (v.source == source) v.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void ToneMixer::Mix(float* out, int samples) {
    const auto rate = static_cast<float>(sampleRate_);
    for (Voice& v : voices_) {
        const auto length = static_cast<int64_t>(v.tone.seconds * rate);
        const auto period = v.loop ? static_cast<int64_t>(kLoopPeriod * rate) : length;
        const float level = kMaxLevel * v.volume * (v.loop ? kLoopLoudness : 1.0f);
        for (int i = 0; i < samples; ++i) {
            const int64_t at = v.position + i;
            if (!v.loop && at >= length) break;
            // At 48000 Hz a loop's period is 57600 samples, so position 60000 is sample 2400 of
            // the second tone.
            const int64_t inTone = at % period;
            if (inTone >= length) continue;
            const float t = static_cast<float>(inTone) / rate;
            const float envelope = 1.0f - static_cast<float>(inTone) / static_cast<float>(length);
            out[i] += level * envelope * std::sin(2.0f * std::numbers::pi_v<float> * v.tone.frequency * t);
        }
        v.position += samples;
    }
    std::erase_if(voices_, [rate](const Voice& v) {
        return !v.loop && v.position >= static_cast<int64_t>(v.tone.seconds * rate);
    });
    // Clamped only once all voices are in: four at full level can reach 1.2.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
