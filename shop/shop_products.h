#pragma once
// The store products: their store ids, and the record flag each limited product clears when it is
// delivered (a cleared flag shows its card sold out until the daily reset or for ever).

#include <optional>
#include <string_view>

#include "state/player_save_data.h"
#include "state/table_enums.h"

class ShopProducts {
  public:
    static constexpr int32_t kProductCount = static_cast<int32_t>(ShopProductId::ProductID_END);

    // The store id ("c_008_120dia"); empty for ProductID_END and values outside the products.
    static std::string_view Name(ShopProductId id);
    static std::optional<ShopProductId> FromName(std::string_view name);
    // The product's still-for-sale flag in the record, or nullptr for a product sold without limit.
    static bool* SaleFlag(PlayerSaveData& record, ShopProductId id);
    // Clears the product's flag; the command package also raises the daily rebirths to its allowance.
    static void ClearSaleFlag(PlayerSaveData& record, ShopProductId id);
};
