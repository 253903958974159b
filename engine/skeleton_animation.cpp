#include "engine/skeleton_animation.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {
void SkeletonAnimation::DefineAnimation(std::string name, float duration, std::vector<ClipEvent> events) {
    animations_[std::move(name)] = {std::isfinite(duration) && duration > 0 ? duration : 0.0f,
                                    std::move(events)};
}

const SkeletonAnimation::Animation& SkeletonAnimation::Find(std::string_view name) {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second;
    Log::Warning("SkeletonAnimation: animation \"" + std::string(name) + "\" is not defined; it lasts " +
                 std::to_string(kUndefinedDuration) + " s");
    return animations_.emplace(std::string(name), Animation{kUndefinedDuration, {}}).first->second;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation& animation = Find(name);
    TrackEntry& entry = tracks_[track];
    // The room Update's walk needs is taken here, not in a later frame. Update walks the list by index,
    // so a callback setting a new track may move it.
    trackIds_.reserve(tracks_.size());
    entry = {track, std::string(name), 1, {.duration = animation.duration, .loop = loop}, nextPlay_++};
    return &entry;
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::Update() {
    float step = Time::deltaTime() * timeScale;
    // Callbacks may set or clear tracks: each track is looked up afresh, and a replaced entry stops.
    trackIds_.clear();
    for (const auto& [id, entry] : tracks_) trackIds_.push_back(id);
    for (size_t i = 0; i < trackIds_.size(); ++i) {
        const int id = trackIds_[i];
        auto it = tracks_.find(id);
        if (it == tracks_.end()) continue;
        TrackEntry& entry = it->second;
        const uint64_t play = entry.play;
        auto current = [this, id, play] {
            auto found = tracks_.find(id);
            return found != tracks_.end() && found->second.play == play;
        };
        entry.clip.Advance(
            step * entry.timeScale, animations_.find(entry.animation)->second.events,
            [&](const std::string& name) {
                onEvent.Invoke(entry, name);
                return current();
            },
            [&] {
                onComplete.Invoke(entry);
                return current();
            });
    }
}

}  // namespace engine
