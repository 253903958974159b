#pragma once
// An equipment row the heroine throws or carries: table types normal, legend and relic.

#include <cstdint>

#include "state/equip.h"

struct Item : Equip {
    int32_t Index = 0;
};
