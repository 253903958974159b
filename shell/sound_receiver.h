#pragma once
// The player of one sound target: one child audio source per prepared variant, a random variant per
// play, and a short lock so that repeats within it are dropped rather than stacked.

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "shell/sound_data.h"

class SoundReceiver : public engine::Component {
  public:
    // Seconds after a play during which further plays are dropped.
    static constexpr float kReplayLock = 0.1f;

    // Makes the receiver of `target`, an object named `name` under `parent`, with one child source
    // per variant.
    static SoundReceiver* Create(engine::GameObject* parent, std::string name, SoundTarget target,
                                 SoundType type, std::vector<SoundData> variants);

    // Starts a random variant from its beginning, unless a play happened within the lock.
    void Play();
    // Stops whichever variant is playing.
    void Stop();
    // Mutes every variant when `on` is false and unmutes it when true, then applies the volumes.
    void MuteSetting(bool on);
    void VolumeSetting();

    std::vector<SoundData> data;
    std::vector<engine::GameObject*> list;  // child i plays data entry i
    SoundType type = SoundType::SFX;
    SoundTarget target = SoundTarget::BGM01;
    // False within the lock that follows a play.
    bool isCanPlay() const { return engine::Time::time() >= unlockAt_; }

  private:
    engine::AudioSource* Source(size_t index) const;

    // Scaled game time at which the lock ends: a time stamp rather than a timed call, so a play starts
    // nothing that runs later.
    float unlockAt_ = 0;
};
