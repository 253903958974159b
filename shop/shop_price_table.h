#pragma once
// The store prices shown on the shop cards, one text per price tier in won, dollars and yen.

#include <array>
#include <string_view>

#include "state/table_enums.h"

class ShopPriceTable {
  public:
    static constexpr size_t kTiers = static_cast<size_t>(kEnumCount<PriceTier>);
    static constexpr std::array<std::string_view, kTiers> KRW = {"1,200원",  "2,500원",  "3,900원",
                                                                 "5,900원",  "12,000원", "19,000원",
                                                                 "25,000원", "65,000원", "119,000원"};
    static constexpr std::array<std::string_view, kTiers> USD = {
        "0.99$", "1.99$", "2.99$", "4.99$", "9.99$", "14.99$", "19.99$", "54.99$", "94.99$"};
    static constexpr std::array<std::string_view, kTiers> JPY = {
        "100¥", "220¥", "340¥", "520¥", "1,050¥", "1,660¥", "2,190¥", "5,700¥", "10,400¥"};

    // The tier's price in the currency of the language: "KR" won, "JP" yen, any other dollars. A tier
    // outside the table gives an empty text.
    static std::string_view Price(PriceTier tier, std::string_view language);
};
