#pragma once
// The rewarded video ad service as the game sees it: initialised with the game's id, asked whether
// a video is ready or showing, told to show a placement; it reports back through its listeners.

#include <string>
#include <string_view>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

class RewardedVideoListener {
  public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnAdReady(std::string_view placementId) = 0;
    virtual void OnAdError(std::string_view message) = 0;
    virtual void OnAdStarted(std::string_view placementId) = 0;
    virtual void OnAdFinished(std::string_view placementId, ShowResult result) = 0;
};

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    virtual void AddListener(RewardedVideoListener* listener) = 0;
    virtual void RemoveListener(RewardedVideoListener* listener) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(std::string_view placementId) = 0;
    // Moves a running video on by the elapsed seconds; called once a frame.
    virtual void Poll(double elapsedSeconds) = 0;
};

}  // namespace platform
