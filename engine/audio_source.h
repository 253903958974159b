#pragma once
// Plays named clips through the current audio backend: one clip from its start (optionally looping), or
// one-shots over it; volume 0..1 and mute apply to what plays.

#include <string>

#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;

    AudioSource();

    // Starts `clip` from its beginning (again, if it was playing).
    void Play();
    void Stop();
    // Plays a clip once over whatever this source plays, at volume x scale.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    // Set by Play, cleared by Stop (clip lengths are not known here).
    bool isPlaying() const { return playing_; }

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    int sourceId() const { return id_; }

  protected:
    void OnDisable() override { Stop(); }

  private:
    float Effective(float scale = 1) const { return mute_ ? 0.0f : volume_ * scale; }

    int id_;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace engine
