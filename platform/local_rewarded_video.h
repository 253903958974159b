#pragma once
// The desktop's rewarded video service: after initialisation a video is ready (unless a test takes
// the fill away); a shown video runs for a fixed time and then finishes, unless it is skipped or
// fails first.

#include <string>
#include <vector>

#include "platform/rewarded_video.h"

namespace platform {

class LocalRewardedVideo : public RewardedVideo {
  public:
    static constexpr double kDefaultVideoSeconds = 5.0;

    explicit LocalRewardedVideo(double videoSeconds = kDefaultVideoSeconds) : videoSeconds_(videoSeconds) {}

    void AddListener(RewardedVideoListener* listener) override;
    void RemoveListener(RewardedVideoListener* listener) override;
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    bool IsShowing() const override { return showing_; }
    void Show(std::string_view placementId) override;
    void Poll(double elapsedSeconds) override;

    // The running video ends now, skipped or failed.
    void Skip();
    void Fail(std::string_view message);
    // Whether initialised service has a video to show.
    void SetFill(bool fill) { fill_ = fill; }
    int initializeCount() const { return initializeCount_; }
    const std::string& gameId() const { return gameId_; }

  private:
    void Finish(ShowResult result);

    std::vector<RewardedVideoListener*> listeners_;
    double videoSeconds_;
    double remaining_ = 0;
    bool initialized_ = false;
    bool fill_ = true;
    bool showing_ = false;
    std::string placement_;
    std::string gameId_;
    int initializeCount_ = 0;
};

}  // namespace platform
