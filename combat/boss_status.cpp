#include "combat/boss_status.h"

#include <algorithm>
#include <cstdio>

#include "combat/combat_services.h"
#include "combat/effects/bg_changer.h"
#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "engine/time.h"
#include "state/player_save_data.h"

void BossStatus::RefreshTimeratio() {
    if (Spt_Time_Value) Spt_Time_Value->fillAmount = time / BossTimeLimit;
    if (Text_TIME_value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(std::max(time, 0.0f)));
        Text_TIME_value->text = text;
    }
}

void BossStatus::SetHPratio(float ratio) {
    if (Spt_HP_Value) Spt_HP_Value->fillAmount = ratio;
}

void BossStatus::ReTryNextBoss() {
    if (pivot_BOSS_RetryBtn) pivot_BOSS_RetryBtn->SetActive(false);
    for (engine::GameObject* bar : {pivot_HP_normal_01, pivot_HP_normal_02, pivot_HP_normal_03}) {
        if (bar) bar->SetActive(false);
    }
    PlayerCombat* combat = PlayerCombat::Instance();
    const PlayerSaveData* data = CombatServices::Record();
    if (combat && data) combat->INIT_STAGE(data->stage);
}

bool BossStatus::isHeld() const {
    const PlayerCombat* combat = PlayerCombat::Instance();
    if (combat == nullptr || boss_script == nullptr) return true;
    if (combat->isFirstLoginScreen() || combat->isCombatPause || boss_script->isAnimation ||
        combat->isStageInitialize) {
        return true;
    }
    // A boss that has died is never also a time-out: its timer stops with it.
    const bool bossFight = combat->combatType != CombatType::Normal;
    return bossFight && (combat->isStageClearAnimate || boss_script->HP == 0);
}

void BossStatus::Update() {
    if (isHeld()) return;
    if (time > 0) CountDown(engine::Time::deltaTime());
    if (time <= 0) TimeOut();
}

void BossStatus::CountDown(float step) {
    time -= step;
    RefreshTimeratio();
    if (PlayerCombat::Instance()->combatType == CombatType::Normal) return;
    if (time >= kBeepBelow) {
        BossEmptyTime = kBeepInterval;
    } else if (BossEmptyTime > 0) {
        BossEmptyTime -= step;
    } else {
        CombatServices::PlaySound(SoundTarget::BattleBossEmptyTime);
        BossEmptyTime = kBeepInterval;
    }
}

void BossStatus::TimeOut() {
    PlayerCombat* combat = PlayerCombat::Instance();
    const PlayerSaveData* data = CombatServices::Record();
    const CombatType kind = combat->combatType;
    if (kind == CombatType::Normal || data == nullptr) return;
    if (kind == CombatType::Boss && pivot_BOSS_RetryBtn) pivot_BOSS_RetryBtn->SetActive(true);
    if (kind == CombatType::Dungeon) combat->Fail_Dungeon();
    // Shots still flying at the boss deal nothing once it has left the fight.
    boss_script->isWithdrawn = true;
    combat->INIT_STAGE(data->stage);
    if (kind == CombatType::Dungeon) {
        if (BGchanger* background = BGchanger::Instance()) background->SetDefault();
    }
}
