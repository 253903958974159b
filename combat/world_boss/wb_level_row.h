#pragma once
// One computed level of the world boss: its hit points and the souls the tab offers for it.

#include <gmpxx.h>

#include <cstdint>
#include <string>

struct WB_LevelRow {
    int32_t Index = 1;
    mpz_class HP;
    mpz_class HP_MAX;
    // Short number text of HP_MAX.
    std::string HP_MAX_unitStr;
    // Souls offered for taking up the challenge and for beating the boss.
    int32_t TryPrice = 0;
    int32_t CompletePrice = 0;
};
