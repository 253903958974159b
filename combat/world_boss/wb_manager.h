#pragma once
// The world boss battle: the screen switch, the entrance, the 5-second attack windows, the counter in
// which five buttons must be touched, and the result panel.

#include <string>
#include <vector>

#include "combat/effects/camera_shake.h"
#include "combat/world_boss/touch_btn_receiver.h"
#include "combat/world_boss/wb_level_row.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence_runner.h"
#include "engine/singleton.h"
#include "engine/ui/dissolve_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class WB_Manager : public engine::Component, public engine::Singleton<WB_Manager> {
  public:
    static constexpr float kAttackWindowSeconds = 5;
    // Entry of the default backgrounds that shows the world boss's ground.
    static constexpr size_t kWorldBossBackground = 15;
    static constexpr const char* kStateIdle = "Idle";
    static constexpr const char* kStateSkill3 = "Skill3";
    static constexpr const char* kStateAttackWait = "AttackWait";
    static constexpr const char* kStateHit = "Hit";
    static constexpr const char* kStateStrongAttack = "StrongAttack";

    WB_LevelRow data;
    // Seconds of the battle running; a new entrance starts it again.
    float WB_TryTime = 0;
    std::string WB_DEAL_STACK = "0";
    std::vector<engine::GameObject*> NormalUIList;
    std::vector<engine::GameObject*> WBUIList;
    engine::DissolveEffect* dissolve = nullptr;
    engine::DissolveEffect* dissolve2 = nullptr;
    engine::GameObject* warningObject = nullptr;
    bool isWBStart = false;
    bool isWBActionStart = false;
    bool isWBEnd = false;
    float isCanWBattackTime = kAttackWindowSeconds;
    engine::Camera* Cam1 = nullptr;
    engine::Camera* Cam2 = nullptr;
    CameraShake* shakeScript_Cam1 = nullptr;
    CameraShake* shakeScript_Cam2 = nullptr;
    engine::Text* WB_Name_Title = nullptr;
    engine::Text* WB_HP_Title = nullptr;
    engine::Image* WB_HP_Fillamount = nullptr;
    engine::Text* WB_EnableAttackTime = nullptr;
    engine::Image* WB_EnableAttackFillamount = nullptr;
    engine::GameObject* pivot_WB_Result = nullptr;
    engine::Text* WB_Result_TitleText = nullptr;
    engine::Image* WB_Result_ResultIconSpt = nullptr;
    engine::Text* WB_Result_REsultIconText = nullptr;
    engine::Text* WB_Result_PlayTime = nullptr;
    engine::Text* WB_Result_RemainWBHP = nullptr;
    engine::Text* WB_Result_Deal = nullptr;
    engine::Text* WB_Result_DealStack = nullptr;
    engine::Text* WB_Result_GetSoul = nullptr;
    std::vector<TouchBtnReceiver*> StrongAttackTouchButtons_Left;
    std::vector<TouchBtnReceiver*> StrongAttackTouchButtons_Right;

    // Scene values: the boss's size when it faces a side, the waits of the entrance and the counter,
    // and the area the counter's buttons pop up in (anchored positions).
    float BossSideScale = 1;
    float waitTime_Warning = 1.4f;
    float waitTime_EntranceShake = 0.6f;
    float waitTime_WindUp = 1.5f;
    float waitTime_Shout = 0.6f;
    float waitTime_AttackWait = 0.5f;
    float waitTime_ButtonInterval = 0.4f;
    float waitTime_LastButton = 1;
    float waitTime_Hit = 2;
    float waitTime_StrongAttack = 1;
    float waitTime_Recover = 2;
    float ButtonMinX = -350;
    float ButtonMaxX = 350;
    float ButtonMinY = -200;
    float ButtonMaxY = 220;

    // The enter button; ignored while a battle is entering or its screen is on.
    void WB_Entrace();
    // The world boss screen (true) or normal play (false). Leaving also stops the entrance or counter
    // that may still run.
    void WB_UI_SET(bool on);
    void InitWB(const WB_LevelRow& level);
    void SwitchCamWBAction();
    // bossHit: the strong attack landed, so the battle ends; otherwise a new window opens.
    void SwitchCamWBWait(bool bossHit);
    void WB_UI_RESULT_SET();

    // The heroine's attack step runs only while this holds.
    bool isAttackWindowOpen() const { return isWBStart && isCanWBattackTime > 0; }
    bool isScreenOn() const { return screenOn_; }
    bool isEntering() const { return IsSequenceRunning(entrance_); }
    // "도전시간 : 42초", or with minutes above 60 s: "도전시간 : 1분 5초".
    static std::string PlayTimeText(float seconds);

  protected:
    // Offers combat the battle's state and its attack window.
    void Awake() override;
    void Update() override;

  private:
    engine::Sequence EntranceRoutine();
    engine::Sequence BossCounterRoutine();
    void ShowDissolve(engine::DissolveEffect* effect, float factor, bool reverse);
    void SetAttackWindow(float seconds);
    // Back to the battle camera, no button up, no overlay left.
    void ClearBattleViews();

    engine::SequenceHandle entrance_{};
    engine::SequenceHandle counter_{};
    bool screenOn_ = false;
};
