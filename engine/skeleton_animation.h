#pragma once
// A skeletal figure as a logical model: named animations with durations and timed events, played on
// tracks (name, loop, time scale), a skin by name, and callbacks when an animation completes or an event
// fires. Nothing is drawn or posed here; the renderer reads the current animation and skin.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip_playback.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class SkeletonAnimation : public Component {
  public:
    // Used for an animation that was never defined (logged once per name).
    static constexpr float kUndefinedDuration = 1;

    struct TrackEntry {
        int track = 0;
        std::string animation;
        float timeScale = 1;
        ClipPlayback clip;  // time played, duration, loop, complete
        uint64_t play = 0;  // tells one SetAnimation from the next
    };

    float timeScale = 1;
    // Each time an entry reaches its end (every cycle when looping).
    Event<const TrackEntry&> onComplete;
    Event<const TrackEntry&, const std::string&> onEvent;

    void DefineAnimation(std::string name, float duration, std::vector<ClipEvent> events = {});
    bool HasAnimation(std::string_view name) const { return animations_.count(name) != 0; }

    // Replaces what the track plays and starts it from the beginning; returns the new entry.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // The track's entry, or nullptr when it is empty.
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track) { tracks_.erase(track); }

    const std::string& skin() const { return skin_; }
    void SetSkin(std::string name) { skin_ = std::move(name); }
    // Back to the setup pose; counted so the renderer (and tests) can see it was asked for.
    void SetToSetupPose() { ++setupPoseCount_; }
    int setupPoseCount() const { return setupPoseCount_; }

  protected:
    void Update() override;

  private:
    struct Animation {
        float duration = 0;
        std::vector<ClipEvent> events;
    };

    const Animation& Find(std::string_view name);

    std::map<std::string, Animation, std::less<>> animations_;
    std::map<int, TrackEntry> tracks_;
    std::vector<int> trackIds_;  // the tracks one Update walks, kept for its room
    std::string skin_;
    int setupPoseCount_ = 0;
    uint64_t nextPlay_ = 1;
};

}  // namespace engine
