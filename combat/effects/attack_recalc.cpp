/*
 * Passes the player's save data, default data and the given rage state to StatCalc.
 */
#include "combat/effects/attack_recalc.h"

#include "state/player_data.h"
#include "state/stat_calc.h"

void AttackRecalc::Run(bool rageMode) {
    PlayerData& player = PlayerData::Required();
    StatCalc::RecalcAttack(player.saveData(), player.defaultData, rageMode);
}
