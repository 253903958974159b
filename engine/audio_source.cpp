/*
 * Turns a source's clip, volume and mute into calls on the current backend under the source's id,
 * passing later volume and mute changes on only while the playing flag is set.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_backend.h"

namespace engine {
namespace {

int NextSourceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

void AudioSource::Play() {
    if (clip.empty()) return;
    AudioBackend::Current().Play(id_, clip, Effective(), loop, false);
    playing_ = true;
}

void AudioSource::Stop() {
    if (!playing_) return;
    AudioBackend::Current().Stop(id_);
    playing_ = false;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    // With volume 0.8 and scale 0.5 the one-shot starts at 0.4; playing_ stays as it was.
    AudioBackend::Current().Play(id_, oneShotClip, Effective(std::clamp(volumeScale, 0.0f, 1.0f)), false,
                                 true);
}

void AudioSource::SetVolume(float volume) {
    // Infinity and NaN both give 0; clamp alone would turn infinity into 1.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (playing_) AudioBackend::Current().SetVolume(id_, Effective());
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (playing_) AudioBackend::Current().SetVolume(id_, Effective());
}

}  // namespace engine
