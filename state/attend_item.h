#pragma once
// One day of an attendance cycle and the gift it grants.

#include <cstdint>
#include <string>

#include "state/table_enums.h"

struct AttendItem {
    int32_t Index = 0;
    AttendItemPriceType priceType = AttendItemPriceType::Gold;
    std::string GiftAction;
    std::string GiftInfomation;
};
