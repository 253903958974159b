#pragma once
// The running stage of combat: its number and kind, and the hit points every enemy of it starts with.

#include <gmpxx.h>

#include <cstdint>

#include "state/unit_math.h"

struct STAGE {
    STAGE() = default;
    STAGE(int32_t stage, CombatType kind)
        : stageNumber(stage), combatType(kind), StageMonsterHP(UnitMath::StageMonsterHp(stage, kind)) {}

    int32_t stageNumber = 0;
    CombatType combatType = CombatType::Normal;
    mpz_class StageMonsterHP;
    // Kept with the record kind; nothing reads them.
    float StageTimeSpeed = 0;
    float StageTimeBoostRemain = 0;
};
