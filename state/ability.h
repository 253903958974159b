#pragma once
// One ability of an equipment row: a bonus to one status that grows with the owned level.

#include <cstdint>
#include <string>

#include "state/table_enums.h"

struct Ability {
    bool isLock = false;
    StatusType status = StatusType::ATK;
    OperationType operation = OperationType::Plus;
    float value = 0.0f;
    float Default_Status_Value = 0.0f;
    float Level_Per_Status = 0.0f;
    bool isLevelLimit = false;
    int32_t Level_Max = 0;
    std::string UItext;
};
