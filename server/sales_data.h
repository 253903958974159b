#pragma once
// One store purchase as the sales statistics count it; the field names are its JSON keys, in order.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"

struct SalesData {
    std::string SalesDateTime;
    int32_t SalesTotal = 1;
    int32_t Google_Sales = 0;
    int32_t Google_Amount = 0;
    int32_t Apple_Sales = 0;
    int32_t Apple_Amount = 0;

    // The price without the tenth of tax: price / 11 x 10 in single precision, fraction dropped.
    static int32_t NetPrice(int32_t packageSalesPrice);
    // The record of one sale at `dateTime` to a player of that login kind ("Google", "Apple", "Guest").
    static SalesData Make(std::string dateTime, std::string_view loginType, int32_t packageSalesPrice);
    platform::Json ToJson() const;
};
