// WB_Manager: the screen switch and the frame step first, then the entrance, the counter and the result.

#include "combat/world_boss/wb_manager.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/bg_changer.h"
#include "combat/effects/whole_number_text.h"
#include "combat/pet/pet_combat.h"
#include "combat/player_combat.h"
#include "combat/player_skel_contorl.h"
#include "combat/world_boss/wb_animator.h"
#include "combat/world_boss/wb_table_loader.h"
#include "combat/world_boss/wb_text_keys.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/unit_math.h"

namespace {

namespace K = WB_TextKeys;
// Nothing hurts the world boss yet, so a battle pays no souls.
constexpr int32_t kSoulsPaid = 0;
constexpr float kSecondsPerMinute = 60;
// Cross-fades of the boss's states.
constexpr float kFadeNone = 0;
constexpr float kFadeShort = 0.1f;
constexpr float kFadeHit = 0.15f;
// Which side the strong attack comes from.
constexpr int kSideLeft = 0;
constexpr int kSideCount = 2;

void SetBossState(const char* state, float fade) {
    WB_Animator::Required().SetAnim(state, fade);
}

void PlayShout() {
    if (engine::ParticleSystem* shout = WB_Animator::Required().ps_forceShout) shout->Play();
}

// A null object is skipped, as is a null label in SetText, so the views passed through these two
// are optional.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// "공격가능 시간 12초"
std::string AttackTimeText(float seconds) {
    return T(K::AttackTime) + " " + WholeNumberText::Of(seconds) + T(K::Seconds);
}

}  // namespace

// ---- Screen and frame --------------------------------------------------------------------------------

void WB_Manager::Awake() {
    PlayerCombat& combat = PlayerCombat::Required();
    // Combat gets callbacks, so it reads the state of the moment it asks. The second one tests the
    // time alone, which is already 5 before a battle; isAttackWindowOpen() joins both tests.
    combat.links.isWBStart = [this] { return isWBStart; };
    combat.links.isWBAttackWindowOpen = [this] { return isCanWBattackTime > 0; };
}

// Sets both directions of the switch: NormalUIList and WBUIList get opposite visibility, and the
// background and the heroine's placement follow. Entering leaves isWBStart false, since the
// entrance still has its warning to show.
void WB_Manager::WB_UI_SET(bool on) {
    screenOn_ = on;
    PlayerCombat& combat = PlayerCombat::Required();
    BGchanger& background = BGchanger::Required();
    PlayerSkelContorl& heroine = PlayerSkelContorl::Required();
    if (on) {
        // Entry 15 needs a list of at least 16; with fewer, the background stays as it is and the
        // battle goes on.
        if (background.DefaultBackground.size() > kWorldBossBackground) {
            background.Set(background.DefaultBackground[kWorldBossBackground]);
        } else {
            engine::Log::Error("WB_Manager: no world boss entry among the default backgrounds");
        }
        heroine.ZanPosDataSET(PlayerSkelContorl::kPresetWorldBoss);
    } else {
        // The battle ends here whatever step it is in.
        StopSequence(entrance_);
        StopSequence(counter_);
        // Comes after both stops: a routine still running could bring a button, a curtain or the
        // second camera back.
        ClearBattleViews();
        background.SetDefault();
        // With this false Update returns at once, so no counter can start behind the normal
        // screen.
        isWBStart = false;
        heroine.ZanPosDataSET(PlayerSkelContorl::kPresetNormal);
    }
    // One value for both flags: entering keeps the pause that the entrance has set, leaving lifts
    // it.
    combat.isCombatPause = combat.isCombatWorldBoss = on;
    for (engine::GameObject* object : NormalUIList) SetActive(object, !on);
    for (engine::GameObject* object : WBUIList) SetActive(object, on);
    PetCombat::Required().InitPetCombat();
}

void WB_Manager::Update() {
    // Nothing runs until the entrance sets isWBStart, nor after the result sets isWBEnd.
    if (!isWBStart || isWBEnd) return;
    const float dt = engine::Time::deltaTime();
    // Added before the window test, so the play time also runs during the counters.
    WB_TryTime += dt;
    if (isCanWBattackTime > 0) {
        // The last step can pass zero: 0.01 s left and a frame of 0.016 s give -0.006. The next
        // frame then starts the counter and puts the fill at exactly 0.
        SetAttackWindow(isCanWBattackTime - dt);
        return;
    }
    // The time left stays at or below zero for the whole counter, so without this flag a further
    // counter would start on each frame.
    if (!isWBActionStart) SwitchCamWBAction();
    if (WB_EnableAttackFillamount) WB_EnableAttackFillamount->fillAmount = 0;
}

void WB_Manager::SetAttackWindow(float seconds) {
    isCanWBattackTime = seconds;
    // The fill is the share of the window left: 2 s of 5 gives 0.4.
    if (WB_EnableAttackFillamount) WB_EnableAttackFillamount->fillAmount = seconds / kAttackWindowSeconds;
    SetText(WB_EnableAttackTime, AttackTimeText(seconds));
}

void WB_Manager::ClearBattleViews() {
    isWBActionStart = false;
    if (Cam1) Cam1->SetEnabled(true);
    if (Cam2) Cam2->SetEnabled(false);
    // Both sides are hidden, because the side the counter picked is not stored. TouchFail is used
    // as it plays no burst.
    for (const auto* side : {&StrongAttackTouchButtons_Left, &StrongAttackTouchButtons_Right}) {
        for (TouchBtnReceiver* button : *side) button->TouchFail();
    }
    SetActive(warningObject, false);
    if (dissolve) SetActive(dissolve->gameObject(), false);
    if (dissolve2) SetActive(dissolve2->gameObject(), false);
}

// ---- Entrance ----------------------------------------------------------------------------------------

void WB_Manager::WB_Entrace() {
    // The first test covers the opening curtain, when the screen is not switched yet; the second
    // covers the battle and its result panel, until the player leaves.
    if (isEntering() || screenOn_) return;
    entrance_ = StartSequence(EntranceRoutine());
}

void WB_Manager::ShowDissolve(engine::DissolveEffect* effect, float factor, bool reverse) {
    effect->gameObject()->SetActive(true);
    effect->effectFactor = factor;
    effect->reverse = reverse;
    effect->Play();
}

// Runs the first curtain, switches the screen, runs the second curtain, then shows the warning and
// the shake. WB_UI_SET(false) can stop it at a wait, so what it shows has to be undone in
// ClearBattleViews as well.
engine::Sequence WB_Manager::EntranceRoutine() {
    isWBEnd = false;
    // A new battle: its own play time and damage, and no result of the last one on screen.
    WB_TryTime = 0;
    WB_DEAL_STACK = "0";
    SetActive(pivot_WB_Result, false);
    ShowDissolve(dissolve, 1, true);
    // Set before the first wait, so that the pause covers the curtain's time too.
    PlayerCombat::Required().isCombatPause = true;
    // One frame's time on top of the duration lets the effect finish before its object is hidden.
    co_await engine::Seconds(dissolve->duration + engine::Time::deltaTime());

    // Fills the labels and bars before the next line makes them visible, so the values of an
    // earlier battle are not seen.
    InitWB(WB_TableLoader::GetData(PlayerData::Record().WB_LEVEL));
    WB_UI_SET(true);
    SetActive(dissolve->gameObject(), false);
    ShowDissolve(dissolve2, 0, false);
    co_await engine::Seconds(dissolve2->duration + engine::Time::deltaTime());

    SetActive(dissolve2->gameObject(), false);
    SetBossState(kStateSkill3, kFadeNone);
    SetActive(warningObject, true);
    co_await engine::Seconds(waitTime_Warning);

    if (shakeScript_Cam1) shakeScript_Cam1->DoShake();
    co_await engine::Seconds(waitTime_EntranceShake);

    SetBossState(kStateIdle, kFadeShort);
    SetActive(warningObject, false);
    // Last, because Update starts counting from here: the play time begins at 0 and the first
    // window has its full 5 seconds.
    isWBStart = true;
}

void WB_Manager::InitWB(const WB_LevelRow& level) {
    data = level;
    SetText(WB_Name_Title, T(K::TitlePrefix) + " " + T(K::BossName));
    SetText(WB_HP_Title, T(K::HPTitle) + " " + UnitMath::BigToFullText(data.HP_MAX));
    if (WB_HP_Fillamount) WB_HP_Fillamount->transform().SetLocalScale(engine::Vector3::one());
    // Sets the time, its text and its fill together, since Update does not refresh them until the
    // battle has started.
    isCanWBattackTime = kAttackWindowSeconds;
    SetText(WB_EnableAttackTime,
            AttackTimeText(kAttackWindowSeconds));
    if (WB_EnableAttackFillamount) WB_EnableAttackFillamount->fillAmount = 1;
}

// ---- Counter -----------------------------------------------------------------------------------------

void WB_Manager::SwitchCamWBAction() {
    // Set before the routine starts; it stays true until SwitchCamWBWait or ClearBattleViews
    // clears it.
    isWBActionStart = true;
    if (Cam1) Cam1->SetEnabled(false);
    if (Cam2) Cam2->SetEnabled(true);
    counter_ = StartSequence(BossCounterRoutine());
}

engine::Sequence WB_Manager::BossCounterRoutine() {
    const bool left = engine::Random::Range(0, kSideCount) == kSideLeft;
    // A reference to the stored list, used across the waits below, so the list must not grow or
    // shrink while the counter runs. The shuffle reorders that same list.
    std::vector<TouchBtnReceiver*>& buttons =
        left ? StrongAttackTouchButtons_Left : StrongAttackTouchButtons_Right;
    if (engine::GameObject* boss = WB_Animator::Required().pivot) {
        // A negative x scale mirrors the figure: with BossSideScale 1 the left side gives (1, 1,
        // 1) and the right side (-1, 1, 1).
        const float facing = left ? BossSideScale : -BossSideScale;
        boss->transform().SetLocalScale({facing, BossSideScale, BossSideScale});
    }
    engine::Random::Shuffle(buttons);
    SetBossState(kStateSkill3, kFadeShort);
    co_await engine::Seconds(waitTime_WindUp);

    if (shakeScript_Cam2) shakeScript_Cam2->DoShake();
    PlayShout();
    co_await engine::Seconds(waitTime_Shout);

    SetBossState(kStateAttackWait, kFadeShort);
    co_await engine::Seconds(waitTime_AttackWait);

    // The wait also follows the last button. With the default times and five buttons, the first
    // can be touched for 5 * 0.4 + 1 = 3 s and the last for 0.4 + 1 = 1.4 s.
    for (TouchBtnReceiver* button : buttons) {
        const float x = engine::Random::Range(ButtonMinX, ButtonMaxX);
        const float y = engine::Random::Range(ButtonMinY, ButtonMaxY);
        // Moved while still hidden, so that it does not appear at its former place first.
        button->transform().SetAnchoredPosition({x, y});
        button->ResetReceiver();
        co_await engine::Seconds(waitTime_ButtonInterval);
    }
    co_await engine::Seconds(waitTime_LastButton);

    // Success is read from what is still shown, so no button may be hidden by other means before
    // this test. An empty list counts as all touched.
    const bool allTouched =
        std::none_of(buttons.begin(), buttons.end(), [](const TouchBtnReceiver* b) { return b->isShown(); });
    if (allTouched) {
        SetBossState(kStateHit, kFadeHit);
        co_await engine::Seconds(waitTime_Hit);
        SwitchCamWBWait(false);
        co_return;
    }
    for (TouchBtnReceiver* button : buttons) button->TouchFail();
    // With the default times the result comes 1 + 1.5 + 0.6 + 2 = 5.1 s after this, and the play
    // time includes them.
    SetBossState(kStateStrongAttack, kFadeHit);
    co_await engine::Seconds(waitTime_StrongAttack);
    SetBossState(kStateSkill3, kFadeShort);
    co_await engine::Seconds(waitTime_WindUp);
    if (shakeScript_Cam2) shakeScript_Cam2->DoShake();
    PlayShout();
    co_await engine::Seconds(waitTime_Shout);
    SetBossState(kStateIdle, kFadeShort);
    co_await engine::Seconds(waitTime_Recover);
    SwitchCamWBWait(true);
}

// Clearing isWBActionStart would let Update start another counter on the next frame, so each
// branch prevents that: the result sets isWBEnd, the other path refills the window.
void WB_Manager::SwitchCamWBWait(bool bossHit) {
    isWBActionStart = false;
    if (Cam1) Cam1->SetEnabled(true);
    if (Cam2) Cam2->SetEnabled(false);
    if (bossHit) {
        WB_UI_RESULT_SET();
    } else {
        isCanWBattackTime = kAttackWindowSeconds;
    }
}

// ---- Result ------------------------------------------------------------------------------------------

std::string WB_Manager::PlayTimeText(float seconds) {
    // Exactly 60 stays in seconds. 125.3 is rounded to 125, which gives 2 minutes and 125 - 120 =
    // 5 seconds.
    if (seconds > kSecondsPerMinute) {
        // Whole seconds first, so 119.6 s reads 2 minutes 0 rather than 1 minute 60.
        const float whole = std::round(seconds);
        const float minutes = std::floor(whole / kSecondsPerMinute);
        return T(K::PlayTime) + " " + WholeNumberText::Of(minutes) + T(K::Minutes) + " " +
               WholeNumberText::Of(whole - minutes * kSecondsPerMinute) + T(K::Seconds);
    }
    return T(K::PlayTime) + " " + WholeNumberText::Of(seconds) + T(K::Seconds);
}

void WB_Manager::WB_UI_RESULT_SET() {
    // Stops Update, so the play time written below is final. isWBStart stays true until the player
    // leaves the screen.
    isWBEnd = true;
    SetActive(pivot_WB_Result, true);
    SetText(WB_Result_TitleText, T(K::ResultTitle));
    if (WB_Result_ResultIconSpt) WB_Result_ResultIconSpt->effectEnabled = true;
    // SwitchCamWBWait comes here when the strong attack has landed, hence the text for a failed
    // battle.
    SetText(WB_Result_REsultIconText, T(K::ResultFailed));
    SetText(WB_Result_PlayTime, PlayTimeText(WB_TryTime));
    SetText(WB_Result_RemainWBHP, T(K::ResultRemainHP) + " " + UnitMath::BigToText(data.HP));
    SetText(WB_Result_Deal, T(K::Deal) + " " + WB_DEAL_STACK);
    SetText(WB_Result_DealStack, T(K::DealStack) + " " + PlayerData::Record().WB_DMG_STACK);
    SetText(WB_Result_GetSoul, GameUtil::ReplaceCount(kSoulsPaid, T(K::Souls)));
}
