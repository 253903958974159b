#pragma once
// A stage monster or boss row; a beaten boss may grant the item its drop names.

#include <cstdint>
#include <memory>
#include <string>

#include "state/base_scriptable.h"
#include "state/item.h"
#include "state/table_enums.h"

struct Enemy : BaseScriptable {
    float playSize = 0.0f;
    EnemyType enemyType = EnemyType::Normal;
    int32_t Index = 0;
    int32_t IncountStage = 0;
    std::string DropItem_index;      // a row name, not a TableID
    std::shared_ptr<Item> DropItem;  // resolved after loading; null for none
};
