#pragma once
// The scene's holder of the dungeon, stage monster and stage boss rows, and of the dungeon cards the main
// screen build makes from them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/singleton.h"
#include "state/card_template.h"
#include "state/dungeon_table_rows.h"
#include "state/item.h"

struct PlayerSaveData;

class DungeonTable : public engine::Component,
                     public engine::Singleton<DungeonTable>,
                     public DungeonTableRows {
  public:
    // The item row a dungeon drop names by TableID, as the loader resolved it; null for none.
    static std::shared_ptr<Item> DungeonMatch(std::string_view tableId);

    // How many of `cards` dungeon cards show rows from `start` on: the rows must exist in the table and
    // in both of the record's dungeon lists (check marks and free entries). None for a negative start.
    size_t ShownCards(int32_t start, size_t cards, const PlayerSaveData& record) const;

    // What the main screen build makes from the rows: one dungeon card each, in the dungeon strip.
    CardTemplate<Dungeon> template_DungeonCard{"DungeonTable.template_DungeonCard"};
    engine::GameObject* pivot_Dungeon = nullptr;
    std::vector<engine::GameObject*> DungeonCard;
};
