#include "combat/effects/attack_recalc.h"

#include "combat/effects/berserker_rage.h"
#include "state/player_data.h"
#include "state/stat_calc.h"

void AttackRecalc::Run() {
    PlayerData* player = PlayerData::Instance();
    if (player == nullptr) return;
    const BerserkerRage* rage = BerserkerRage::Instance();
    StatCalc::RecalcAttack(player->saveData(), player->defaultData,
                           rage != nullptr && rage->isBerserkerRageMode);
}
