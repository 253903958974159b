#include "platform/local_rewarded_video.h"

#include <algorithm>

namespace platform {

namespace {
// Frame steps rarely sum to the length exactly; a video this close to its end is over.
constexpr double kEndWithin = 1e-9;
}  // namespace

void LocalRewardedVideo::AddListener(RewardedVideoListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void LocalRewardedVideo::RemoveListener(RewardedVideoListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void LocalRewardedVideo::Initialize(std::string_view gameId, bool /*testMode*/) {
    gameId_ = gameId;
    initialized_ = true;
    ++initializeCount_;
}

bool LocalRewardedVideo::IsReady(std::string_view /*placementId*/) const {
    return initialized_ && fill_ && !showing_;
}

void LocalRewardedVideo::Show(std::string_view placementId) {
    if (!IsReady(placementId)) {
        // A copy: a listener may remove itself while hearing the report.
        for (RewardedVideoListener* listener : std::vector(listeners_)) listener->OnAdError("no video ready");
        return;
    }
    showing_ = true;
    remaining_ = videoSeconds_;
    placement_ = placementId;
    for (RewardedVideoListener* listener : std::vector(listeners_)) listener->OnAdStarted(placement_);
}

void LocalRewardedVideo::Poll(double elapsedSeconds) {
    if (!showing_) return;
    remaining_ -= elapsedSeconds;
    if (remaining_ <= kEndWithin) Finish(ShowResult::Finished);
}

void LocalRewardedVideo::Skip() {
    if (showing_) Finish(ShowResult::Skipped);
}

void LocalRewardedVideo::Fail(std::string_view message) {
    if (!showing_) return;
    for (RewardedVideoListener* listener : std::vector(listeners_)) listener->OnAdError(message);
    Finish(ShowResult::Failed);
}

void LocalRewardedVideo::Finish(ShowResult result) {
    showing_ = false;
    for (RewardedVideoListener* listener : std::vector(listeners_))
        listener->OnAdFinished(placement_, result);
}

}  // namespace platform
