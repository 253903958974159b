#pragma once
// Where audio sources send their sound: the desktop front end plays it, tests record it. One backend is
// current at a time; the default one is silent.

#include <string>

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Starts a clip from its beginning on the given source (replacing what that source played, unless
    // oneShot, which plays over it).
    virtual void Play(int source, const std::string& clip, float volume, bool loop, bool oneShot) = 0;
    virtual void Stop(int source) = 0;
    // Volume of what the source plays now (0 when muted).
    virtual void SetVolume(int source, float volume) = 0;

    static AudioBackend& Current();
    // Makes the backend current (nullptr: the silent one). The caller keeps it alive while current.
    static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
