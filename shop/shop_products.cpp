/*
 * Links each store product's id to its store name and to its flag in the player's record. Name and
 * FromName convert in both directions over one table, and ClearSaleFlag finds its flag through
 * SaleFlag, so the switch there is the one place that says which products are limited.
 */
#include "shop/shop_products.h"

#include <array>

#include "server/net_const.h"

namespace {
// Indexed by the ShopProductId value, so the order must match the enum; a missing entry would
// still compile and leave an empty name.
constexpr std::array<std::string_view, ShopProducts::kProductCount> kNames = {
    "c_001_gooddealpackage", "c_002_gooddealtoday", "c_003_magiccloth",     "c_004_fastgrowth",
    "c_005_autocombat",      "c_006_combatpackage", "c_007_rebirthpackage", "c_008_120dia",
    "c_009_650dia",          "c_010_1440dia",       "c_011_3250dia",        "c_012_9100dia",
    "c_013_17850dia",        "c_014_commandpackage"};
}  // namespace

std::string_view ShopProducts::Name(ShopProductId id) {
    const auto index = static_cast<int32_t>(id);
    if (index < 0 || index >= kProductCount) return {};
    return kNames[static_cast<size_t>(index)];
}

std::optional<ShopProductId> ShopProducts::FromName(std::string_view name) {
    for (int32_t i = 0; i < kProductCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<ShopProductId>(i);
    }
    return std::nullopt;
}

// The pointer leads into the given record, so writing through it changes the record, and it lasts
// no longer than that.
bool* ShopProducts::SaleFlag(PlayerSaveData& record, ShopProductId id) {
    switch (id) {
        case ShopProductId::c_001_gooddealpackage:
            return &record.one_gooddealpackage;
        case ShopProductId::c_002_gooddealtoday:
            return &record.dr_goodgealtoday;
        case ShopProductId::c_003_magiccloth:
            return &record.one_magiccloth;
        case ShopProductId::c_004_fastgrowth:
            return &record.one_fastgrowth;
        case ShopProductId::c_005_autocombat:
            return &record.one_autocombat;
        case ShopProductId::c_006_combatpackage:
            return &record.dr_combatpackage;
        case ShopProductId::c_007_rebirthpackage:
            return &record.dr_rebirthpackage;
        case ShopProductId::c_014_commandpackage:
            return &record.one_comandepackage;
        // The six diamond products c_008 to c_013 end here, as does a value outside the products.
        default:
            return nullptr;
    }
}

void ShopProducts::ClearSaleFlag(PlayerSaveData& record, ShopProductId id) {
    if (bool* flag = SaleFlag(record, id)) *flag = false;
    if (id == ShopProductId::c_014_commandpackage)
        record.dr_dailyRebirthCount = NetConst::RebirtCountCommandPackPurchaseTrue;
}
