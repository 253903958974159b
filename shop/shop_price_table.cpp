/*
 * Picks a price text by tier and language; a negative tier wraps to a huge index and so counts as
 * outside the table.
 */
#include "shop/shop_price_table.h"

std::string_view ShopPriceTable::Price(PriceTier tier, std::string_view language) {
    const auto index = static_cast<size_t>(tier);
    if (index >= kTiers) return {};
    if (language == "KR") return KRW[index];
    if (language == "JP") return JPY[index];
    return USD[index];
}
