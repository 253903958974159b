#pragma once
// The rewarded video button: up to 20 videos a day, one every 10 minutes of server time, 10 diamonds
// each; the 50th rewarded video also gives a pet. Keeps the button's count or cooldown text current.
//   Ads::Required().ShowRewardedVideo();

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/rewarded_video.h"
#include "state/table_enums.h"

class Ads : public engine::Component, public engine::Singleton<Ads>, public platform::RewardedVideoListener {
  public:
    static constexpr int32_t kDailyVideos = 20;
    static constexpr int64_t kCooldownSeconds = 10 * 60;
    static constexpr int32_t kRewardDia = 10;
    // Rewarded views the device pays for between two daily resets.
    static constexpr int kDevicePaidViews = 25;
    // Total rewarded views that give the pet of kPetRow.
    static constexpr int32_t kPetViews = 50;
    static constexpr int32_t kPetRow = 17;
    static constexpr size_t kAdViewCounter = static_cast<size_t>(AchType::AdView);
    static constexpr float kPollSeconds = 1.0f;
    static constexpr std::string_view kPlacementId = "rewardedVideo";
    static constexpr std::string_view kLoading = "Loading";

    struct Settings {
        std::string gameId;
        bool testMode = false;
    };
    // Makes the ad button under `parent` (the main screen's buttons) and the offer panel under
    // `panelParent` (`parent` when null).
    static Ads* Create(engine::GameObject* parent, std::shared_ptr<platform::RewardedVideo> service,
                       Settings settings, engine::GameObject* panelParent = nullptr);
    static Ads* I() { return Instance(); }

    void Init();
    void ListenerRemove();
    void ShowRewardedVideo();
    void RefreshAdsRemainCount();
    void OpenGroup_AdsNotice();
    void Connect_Mail();

    // The cooldown text "m:ss" of whole seconds left.
    static std::string CooldownText(int64_t seconds);

    std::string gameId;
    std::string myPlacementId{kPlacementId};
    bool testMode = false;
    engine::Image* spt_RewardAds_Video = nullptr;
    engine::Text* remainCountUI = nullptr;
    engine::Text* Text_AdsOffer = nullptr;  // the offer panel's question
    engine::GameObject* Group_AdsNotice = nullptr;
    engine::Button* Btn_Ads = nullptr;
    engine::Button* Btn_Watch = nullptr;
    float time = kPollSeconds;

    // ---- The service's reports ----
    void OnAdReady(std::string_view placementId) override;
    void OnAdError(std::string_view message) override;
    void OnAdStarted(std::string_view placementId) override;
    void OnAdFinished(std::string_view placementId, platform::ShowResult result) override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowCount(bool white);
    void PayReward();
    void GrantPet();

    std::shared_ptr<platform::RewardedVideo> service_;
    // Set when this component showed a video, so each view pays at most once.
    bool awaitingFinish_ = false;
};
