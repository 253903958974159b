/*
 * Opens a mono float output device and feeds it from a tone mixer. SDL runs Callback on its own
 * audio thread while Play, Stop and SetVolume change the same mixer, so these three hold the
 * device lock meanwhile. If no device opened, device_ stays 0 and they do nothing.
 */
#include "app/sdl_audio_backend.h"

#include <cstring>

#include "engine/log.h"

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("audio: no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the hardware's format itself, so Callback can count
    // on mono floats at kSampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        engine::Log::Info(std::string("audio: no sound device: ") + SDL_GetError());
        return;
    }
    // A device opens paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing ends the callbacks before mixer_ is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // The length comes in bytes: 1024 mono samples arrive as 4096.
    static_cast<SdlAudioBackend*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream),
                                                    bytes / static_cast<int>(sizeof(float)));
}

void SdlAudioBackend::Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.Play(source, clip, volume, loop, oneShot);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Stop(int source) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.Stop(source);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::SetVolume(int source, float volume) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.SetVolume(source, volume);
    SDL_UnlockAudioDevice(device_);
}
