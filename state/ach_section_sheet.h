#pragma once
// One section of an achievement ladder: its counter range and its diamond price.

#include <cstdint>
#include <string>

#include "state/table_enums.h"

struct AchSectionSheet {
    int32_t Index = 0;
    int32_t Price = 0;
    std::string Infomation;
    PriceType type = PriceType::Gold;
    int32_t min = 0;
    int32_t max = 0;
};
