#pragma once
// The four codex rows that can be bought outright, with their price and currency, instead of being
// found or enhanced; the two pets among them go into play when bought.

#include <array>
#include <cstdint>
#include <string_view>

#include "state/table_enums.h"

struct DirectPurchase {
    static constexpr int32_t INDEX_HAM = 16;
    static constexpr int32_t PRICE_HAM = 500;
    static constexpr int32_t INDEX_NUGURI = 18;
    static constexpr int32_t PRICE_NUGURI = 2500;
    static constexpr int32_t INDEX_PINKDRESS = 21;
    static constexpr int32_t PRICE_PINKDRESS = 1000;
    static constexpr int32_t INDEX_BLACKCLOTH = 22;
    static constexpr int32_t PRICE_BLACKCLOTH = 3000;

    int32_t index;  // IndexOfList of the row
    int32_t price;
    PriceType currency;
    bool isPet;

    // The purchase of the row, or nullptr for a row that cannot be bought.
    static const DirectPurchase* Find(int32_t indexOfList);
};

inline constexpr std::array<DirectPurchase, 4> kDirectPurchases = {{
    {DirectPurchase::INDEX_HAM, DirectPurchase::PRICE_HAM, PriceType::Dia, true},
    {DirectPurchase::INDEX_NUGURI, DirectPurchase::PRICE_NUGURI, PriceType::Soul, true},
    {DirectPurchase::INDEX_PINKDRESS, DirectPurchase::PRICE_PINKDRESS, PriceType::Soul, false},
    {DirectPurchase::INDEX_BLACKCLOTH, DirectPurchase::PRICE_BLACKCLOTH, PriceType::Dia, false},
}};

inline const DirectPurchase* DirectPurchase::Find(int32_t indexOfList) {
    for (const DirectPurchase& purchase : kDirectPurchases) {
        if (purchase.index == indexOfList) return &purchase;
    }
    return nullptr;
}
