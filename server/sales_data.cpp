/*
 * Turns one store purchase into a sales record, and that record into JSON. Make takes the tax off
 * the price through NetPrice and files the result under the store that matches the login kind;
 * ToJson then writes the fields as they stand.
 */
#include "server/sales_data.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr std::string_view kGoogle = "Google";
constexpr std::string_view kApple = "Apple";
constexpr float kTaxedParts = 11.0f;
constexpr float kNetParts = 10.0f;
}  // namespace

int32_t SalesData::NetPrice(int32_t packageSalesPrice) {
    // A price of 1100 gives 1000; 1200 gives about 1090.9, cut to 1090. Truncation goes toward
    // zero, for negative prices too.
    const float net = std::trunc(static_cast<float>(packageSalesPrice) / kTaxedParts * kNetParts);
    // Every int32 price divides to a value inside the int32 range, but the bounds keep it defined.
    constexpr float kMin = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (net <= kMin) return std::numeric_limits<int32_t>::min();
    if (net >= kMax) return static_cast<int32_t>(kMax);
    return static_cast<int32_t>(net);
}

SalesData SalesData::Make(std::string dateTime, std::string_view loginType, int32_t packageSalesPrice) {
    SalesData data;
    data.SalesDateTime = std::move(dateTime);
    const int32_t net = NetPrice(packageSalesPrice);
    // The match is exact and case-sensitive. Another kind, such as "Guest", leaves both stores at
    // 0 while SalesTotal stays 1.
    if (loginType == kGoogle) {
        data.Google_Sales = net;
        data.Google_Amount = 1;
    } else if (loginType == kApple) {
        data.Apple_Sales = net;
        data.Apple_Amount = 1;
    }
    return data;
}

platform::Json SalesData::ToJson() const {
    platform::Json json;
    json["SalesDateTime"] = SalesDateTime;
    json["SalesTotal"] = SalesTotal;
    json["Google_Sales"] = Google_Sales;
    json["Google_Amount"] = Google_Amount;
    json["Apple_Sales"] = Apple_Sales;
    json["Apple_Amount"] = Apple_Amount;
    return json;
}
