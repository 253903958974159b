#pragma once
// Plays the game's sounds on the default SDL audio device as generated tones. Without an audio
// device it stays silent; that is not an error.

#include <SDL.h>

#include "app/tone_mixer.h"
#include "engine/audio_backend.h"

class SdlAudioBackend : public engine::AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool open() const { return device_ != 0; }

    void Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    static constexpr int kSampleRate = 44100;
    SDL_AudioDeviceID device_ = 0;
    ToneMixer mixer_{kSampleRate};
};
