#pragma once
// The rebirth step the player chose: how many stages to go back and the souls paid for it.

#include <cstdint>

struct RebirthStep {
    int32_t RewindStageCount = 0;
    int32_t GetSoul = 0;
};
