/*
 * Spends a held potion, starts its buff in the save record and applies what has to change at once.
 * UsePotion is the full path for a tap; AutoUsePotion filters first and then goes through it. The
 * new buff time is written before the attack or the attack timer is recalculated.
 */
#include "combat/effects/player_use.h"

#include "combat/combat_state.h"
#include "combat/effects/attack_recalc.h"
#include "combat/effects/berserker_rage.h"
#include "state/potion_table.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "shell/re_act_ui.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/stat_calc.h"

namespace {

bool IsKind(int32_t i) {
    return i >= 0 && i < kPotionKindCount;
}

// The record holds a potion count and a buff time for kind i.
bool RecordHasKind(const PlayerSaveData& record, int32_t i) {
    // A negative kind would become a huge index and fail the comparison. Both arrays are checked
    // because a record may hold fewer entries than there are kinds.
    const auto k = static_cast<size_t>(i);
    return k < record.remain_potion.size() && k < record.BuffArray.size();
}

}  // namespace

void PlayerUse::UsePotion(int32_t i) {
    PlayerData& player = PlayerData::Required();
    if (!IsKind(i) || !RecordHasKind(player.saveData(), i)) {
        engine::Log::Error("PlayerUse.UsePotion: no potion of kind " + std::to_string(i));
        return;
    }
    PlayerSaveData& record = player.saveData();
    const auto k = static_cast<size_t>(i);
    if (record.remain_potion[k] >= 1) {
        // A running buff is neither extended nor restarted: the potion is kept and the labels are
        // not refreshed.
        if (record.BuffArray[k] > 0) return;
        const ItemTable& table = ItemTable::Required();
        // Checked before anything is taken, so a missing row costs the player no potion.
        if (k >= table.buffs.size()) {
            engine::Log::Error("PlayerUse.UsePotion: no buff row " + std::to_string(i));
            return;
        }
        record.remain_potion[k] -= 1;
        record.BuffArray[k] = table.buffs[k].remainTime_max;
        player.RaiseAchievement(AchType::ItemUse, 1);
        // Rage mode is passed along so that the new attack is worked out for the mode the player
        // is in now.
        if (i == static_cast<int32_t>(PotionKind::Red)) AttackRecalc::Run(BerserkerRage::RageModeOn());
        if (i == static_cast<int32_t>(PotionKind::Green)) RearmAttackTimer(player);
        // A kind without an assigned effect still gets its buff, only without particles.
        if (engine::ParticleSystem* effect = Effect(i)) {
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    }
    ReActUI::Required().ReAct_potions();
}

// Repeats the conditions up front because UsePotion logs an error for an unknown kind and
// refreshes the labels even when no potion is held.
void PlayerUse::AutoUsePotion(int32_t i) {
    const PlayerSaveData& record = PlayerData::Record();
    if (!IsKind(i) || !RecordHasKind(record, i)) return;
    const auto k = static_cast<size_t>(i);
    if (record.remain_potion[k] < 1 || record.BuffArray[k] > 0) return;
    UsePotion(i);
}

// Must run after the green buff time is in the record, since the interval is computed from that
// record.
void PlayerUse::RearmAttackTimer(const PlayerData& player) {
    // The shorter interval applies to the shot being timed now, not only to the next one.
    CombatState::Current().AutoAtkTimer =
        StatCalc::Cal_PlayerAttackRate(player.saveData(), player.defaultData);
}

engine::ParticleSystem* PlayerUse::Effect(int32_t i) const {
    switch (static_cast<PotionKind>(i)) {
        case PotionKind::Red:
            return ps_RedPotion;
        case PotionKind::Green:
            return ps_GreenPotion;
        case PotionKind::Yellow:
            return ps_YellowPotion;
    }
    return nullptr;
}
