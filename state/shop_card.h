#pragma once
// A shop card row: the product it sells, its price, placement and the gifts it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/base_scriptable.h"
#include "state/equip.h"
#include "state/table_enums.h"

struct ShopCard : BaseScriptable {
    ShopProductId productID = ShopProductId::c_001_gooddealpackage;
    ShopCardType type = ShopCardType::Package;
    PurchaseLimit type_purchase = PurchaseLimit::Anytime;
    int32_t puchase_dia_value = 0;
    PriceTier PackagePrice = PriceTier::_1200;
    int32_t PackageSalesPrice = 0;
    std::string Date_Start_posting;
    std::string Date_End_posting;
    ShopOrderLayer orderLayer = ShopOrderLayer::normal;
    int32_t orderLayerValue = 0;
    int32_t salePer = 0;
    bool isDisplay = false;
    int32_t ShowBundleLevel = 0;
    std::string SimpleExplanationLine_01;
    std::string SimpleExplanationLine_02;
    std::string SimpleExplanationLine_03;
    int32_t Gift_Dia = 0;
    int32_t Gift_Soul = 0;
    int32_t Gift_Potion = 0;
    // One entry per GiftsList_index text; null where no equipment row has that TableID.
    std::vector<std::shared_ptr<Equip>> GiftsList;
    std::vector<std::string> GiftsList_index;
};
