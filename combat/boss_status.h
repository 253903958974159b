#pragma once
// The boss status bar and the boss timer: a stage boss not beaten in time sends the player back to the
// stage's normal waves with a retry button; a dungeon boss not beaten in time fails the dungeon.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class BossStatus : public engine::Component, public engine::Singleton<BossStatus> {
  public:
    // Seconds a boss may take.
    static constexpr float BossTimeLimit = 20;
    // The icon of a boss is the picture "<prefix>_<boss picture>".
    static constexpr const char* kIconPrefix = "BossIcon";
    // Below this many seconds left the warning beep sounds, once every kBeepInterval seconds.
    static constexpr float kBeepBelow = 6;
    static constexpr float kBeepInterval = 2;

    engine::GameObject* pivot = nullptr;
    engine::Image* BossIcon = nullptr;
    engine::Image* BossRetryIcon = nullptr;
    engine::Image* Spt_HP_Value = nullptr;
    engine::Image* Spt_Time_Value = nullptr;
    engine::GameObject* pivot_HP_normal_01 = nullptr;
    engine::GameObject* pivot_HP_normal_02 = nullptr;
    engine::GameObject* pivot_HP_normal_03 = nullptr;
    engine::Text* Text_TIME_value = nullptr;
    engine::Text* Text_BOSS_Name = nullptr;
    engine::GameObject* pivot_BOSS_RetryBtn = nullptr;
    float time = 0;
    float BossEmptyTime = kBeepInterval;

    // Timer fill and text ("0.0") from the time left; a time just below 0 shows as "0.0".
    void RefreshTimeratio();
    void SetHPratio(float ratio);
    // A stage boss comes on: the bar with a full timer and full hit points.
    void ShowNewBoss();
    // The dungeon form of the bar: the boss's name, a full timer and full hit points.
    void ShowDungeonBoss(const std::string& name);
    // After a dungeon: no name, the timer as it stands.
    void ClearName();
    // The boss's icon from its picture name, on the retry button too when asked.
    void ShowIcon(const std::string& bossPicture, bool onRetry);
    // The give-up button: the next frame acts as a time-out.
    void GiveUp() { time = 0; }
    // The retry button: hides it and the monster bars, and brings the boss of the record's stage back.
    void ReTryNextBoss();

  protected:
    void Update() override;

  private:
    void FullTimerAndHP();

    // The icon's name being made; kept, so its storage serves every boss.
    std::string iconName_;
    bool isHeld() const;
    void CountDown(float step);
    void TimeOut();
};
