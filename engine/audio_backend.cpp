/*
 * Keeps a pointer to the current backend and answers with a shared silent one while it is null.
 */
#include "engine/audio_backend.h"

namespace engine {
namespace {

class SilentBackend : public AudioBackend {
  public:
    void Play(int, const std::string&, float, bool, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

SilentBackend& Silent() {
    static SilentBackend silent;
    return silent;
}

// Not owned: replacing it does not delete the old backend.
AudioBackend* current = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() {
    return current ? *current : Silent();
}

void AudioBackend::SetCurrent(AudioBackend* backend) {
    current = backend;
}

}  // namespace engine
