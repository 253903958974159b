#pragma once
// The rebirth panel: sends the heroine back 100, 500 or 1000 stages for souls, a limited number of
// times a day and at least 10 seconds of server time apart. Only the stage goes back.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/link.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "growth/rebirth_step.h"
#include "platform/date_time.h"

struct PlayerSaveData;

class RebirthSystem : public engine::Component, public engine::Singleton<RebirthSystem> {
  public:
    // The value of dr_dailyRebirthTime while no cooldown runs.
    static constexpr const char* kReady = "ready";
    static constexpr int64_t kCooldownSeconds = 10;
    static constexpr float kRefreshSeconds = 1;
    static constexpr float kProgressMax = 1000;
    // The offered steps, by button value: offered once the stage is beyond the value.
    static constexpr std::array<RebirthStep, 3> kSteps = {{{100, 20}, {500, 125}, {1000, 300}}};

    // Makes the panel and its popup under `parent` (both hidden), and the panel's button with its count
    // label under `hud` (the main screen's buttons; `parent` when null).
    static RebirthSystem* Create(engine::GameObject* parent, engine::GameObject* hud = nullptr);
    // Rebirths a day: 15 while the command package is on offer, 30 once it is bought.
    static int32_t DailyCap(const PlayerSaveData& data);

    // Opens the panel, or tells the player that no rebirth is left today.
    void Init();
    // A step button (n = 100, 500 or 1000): chooses the step when the stage is beyond n, else tells the
    // player the stage it needs.
    void Rebirth_Do(int32_t n);
    // The popup's confirm: takes the chosen step, if it can still be taken; while a stage starts or
    // clears (or a dungeon or the world boss runs) it waits with the popup open, and runs once the
    // stage does.
    void Rebirth_Yes();
    // Opens the confirm popup while no cooldown runs, else tells the time left.
    void OpenGroup_AdsNotice();
    // Rewrites the count or cooldown label.
    void RefreshAdsRemainCount();

    engine::GameObject* Group_Rebirth = nullptr;
    engine::Slider* slider_Progress = nullptr;
    engine::ParticleSystem* ps_100 = nullptr;
    engine::ParticleSystem* ps_500 = nullptr;
    engine::ParticleSystem* ps_1000 = nullptr;
    engine::Image* spt_RewardRebirth_Video = nullptr;
    engine::Text* remainCountUI = nullptr;
    engine::GameObject* RebirthPopup = nullptr;
    engine::Text* RebirthPopupText = nullptr;
    RebirthStep data;
    float time = kRefreshSeconds;

    // What the panel asks of services built elsewhere; an empty one stands for one not in the scene.
    struct Links {
        // The server clock (server time with the device's offset).
        engine::Link<platform::DateTime()> serverNow{"RebirthSystem.serverNow"};
        // Sends an analytics event named by the text.
        engine::Link<void(const std::string&)> logEvent{"RebirthSystem.logEvent"};
    } links;

  protected:
    void Update() override;

  private:
    // The slider's filled part, drawn at the slider's share of its range.
    engine::Image* progressFill_ = nullptr;
    // Whole seconds of cooldown left (0 when none runs or the stored time cannot be read).
    int64_t CooldownLeft(const PlayerSaveData& data) const;
    std::optional<platform::DateTime> Now() const;
    void ShowCount(const PlayerSaveData& data);

    bool yesQueued_ = false;  // a confirm waits for the stage to run
};
