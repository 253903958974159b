#pragma once
// The equipment, potion and shop card rows, as the table loader fills them; rows are looked up by
// list position.

#include <memory>
#include <vector>

#include "state/buff.h"
#include "state/cloth.h"
#include "state/equip.h"
#include "state/item.h"
#include "state/pet.h"
#include "state/shop_card.h"

struct ItemTableRows {
    // Every equipment row; the lists below hold the same rows split by table type.
    std::vector<std::shared_ptr<Equip>> equip_list;
    std::vector<std::shared_ptr<Item>> nomrals;
    std::vector<std::shared_ptr<Item>> legends;
    std::vector<std::shared_ptr<Item>> relics;
    std::vector<std::shared_ptr<Pet>> pets;
    std::vector<std::shared_ptr<Cloth>> cloths;
    // Row 0 the red potion (attack), row 1 the green (speed), row 2 the yellow (gold).
    std::vector<Buff> buffs;
    std::vector<ShopCard> shopcards;
};
