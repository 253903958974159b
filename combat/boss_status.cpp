/*
 * Runs the countdown of a boss fight and keeps the bar's widgets in step with it. Each frame
 * Update takes the elapsed time off `time`, unless combat holds the timer, and at zero hands the
 * outcome to CombatState. Normal waves run through the same countdown but neither beep nor time
 * out.
 */
#include "combat/boss_status.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "engine/time.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/table_loader.h"

void BossStatus::RefreshTimeratio() {
    if (Spt_Time_Value) Spt_Time_Value->fillAmount = time / BossTimeLimit;
    if (Text_TIME_value) {
        // One decimal as printf writes it, with room for the largest float; the label is only written
        // when the text changes.
        char text[48];
        // The largest float has 39 digits before the point, 41 characters in all, so 48 are
        // enough.
        const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(std::max(time, 0.0f)),
                                       std::chars_format::fixed, 1)
                             .ptr;
        // to_chars writes no terminating zero; the length comes from the end pointer.
        const std::string_view shown(text, static_cast<size_t>(end - text));
        if (Text_TIME_value->text != shown) Text_TIME_value->text.assign(shown);
    }
}

void BossStatus::SetHPratio(float ratio) {
    if (Spt_HP_Value) Spt_HP_Value->fillAmount = ratio;
}

void BossStatus::FullTimerAndHP() {
    // Set before the refresh, which reads it: 20 / 20 fills the timer and shows "20.0".
    time = BossTimeLimit;
    RefreshTimeratio();
    SetHPratio(1);
}

void BossStatus::ShowNewBoss() {
    pivot->SetActive(true);
    FullTimerAndHP();
}

void BossStatus::ShowDungeonBoss(const std::string& name) {
    if (Text_BOSS_Name) Text_BOSS_Name->text = name;
    FullTimerAndHP();
}

void BossStatus::ClearName() {
    if (Text_BOSS_Name) Text_BOSS_Name->text.clear();
    RefreshTimeratio();
}

void BossStatus::ShowIcon(const std::string& bossPicture, bool onRetry) {
    iconName_.assign(kIconPrefix).append("_").append(bossPicture);
    const std::string_view icon = CombatServices::SpriteNameView(TableLoader::SafeName(iconName_));
    if (BossIcon) BossIcon->sprite = icon;
    if (onRetry && BossRetryIcon) BossRetryIcon->sprite = icon;
}

void BossStatus::ReTryNextBoss() {
    if (pivot_BOSS_RetryBtn) pivot_BOSS_RetryBtn->SetActive(false);
    for (engine::GameObject* bar : {pivot_HP_normal_01, pivot_HP_normal_02, pivot_HP_normal_03}) {
        if (bar) bar->SetActive(false);
    }
    CombatState::Current().INIT_STAGE(PlayerData::Record().stage);
}

bool BossStatus::isHeld() const {
    return CombatState::Current().isBossTimerHeld();
}

void BossStatus::Update() {
    if (isHeld()) return;
    // A countdown that reaches zero times out in the same frame. After GiveUp `time` is already 0,
    // so the countdown is skipped and only the time-out runs.
    if (time > 0) CountDown(engine::Time::deltaTime());
    if (time <= 0) TimeOut();
}

void BossStatus::CountDown(float step) {
    time -= step;
    RefreshTimeratio();
    if (CombatState::Current().combatType == CombatType::Normal) return;
    if (time >= kBeepBelow) {
        // Keeps the pause full until the last six seconds. It then has to run down first, so the
        // beeps come at roughly 4 and 2 seconds left, not at 6.
        BossEmptyTime = kBeepInterval;
    } else if (BossEmptyTime > 0) {
        BossEmptyTime -= step;
    } else {
        CombatServices::PlaySound(SoundTarget::BattleBossEmptyTime);
        BossEmptyTime = kBeepInterval;
    }
}

void BossStatus::TimeOut() {
    CombatState& combat = CombatState::Current();
    const CombatType kind = combat.combatType;
    if (kind == CombatType::Normal) return;
    // Only a stage boss can be retried from here; other boss fights just report the time-out.
    if (kind == CombatType::Boss && pivot_BOSS_RetryBtn) pivot_BOSS_RetryBtn->SetActive(true);
    combat.BossTimedOut();
}
