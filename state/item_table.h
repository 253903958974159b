#pragma once
// The scene's holder of the equipment, potion and shop card rows (ItemTable::Instance()->buffs), and of
// what the main screen build makes from them: the codex cards in their five tabs and the shop cards in
// their five strips.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/singleton.h"
#include "state/card_template.h"
#include "state/item_table_rows.h"

class ItemTable : public engine::Component, public engine::Singleton<ItemTable>, public ItemTableRows {
  public:
    CardTemplate<std::shared_ptr<Equip>> template_ItemReceiver{"ItemTable.template_ItemReceiver"};
    engine::GameObject* IndexList_Normal = nullptr;
    engine::GameObject* IndexList_Legend = nullptr;
    engine::GameObject* IndexList_Relic = nullptr;
    engine::GameObject* IndexList_Pet = nullptr;
    engine::GameObject* IndexList_Cloth = nullptr;

    CardTemplate<ShopCard> template_ShopCardReceiver{"ItemTable.template_ShopCardReceiver"};
    engine::GameObject* pivot_PI_Package = nullptr;
    engine::GameObject* pivot_PI_Dia = nullptr;
    engine::GameObject* pivot_PI_Cloth = nullptr;
    engine::GameObject* pivot_PI_Pet = nullptr;
    engine::GameObject* pivot_PI_Soul = nullptr;
    // Every shop card made, in making order, and how one is drawn from its row.
    std::vector<engine::GameObject*> InstantPrefabs;
    engine::Link<void(engine::GameObject* card)> initShopCard{"ItemTable.initShopCard"};
};
