#pragma once
// The scene's holder of the dungeon, stage monster and stage boss rows.

#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/singleton.h"
#include "state/dungeon_table_rows.h"
#include "state/item.h"

class DungeonTable : public engine::Component,
                     public engine::Singleton<DungeonTable>,
                     public DungeonTableRows {
  public:
    // The item row a dungeon drop names by TableID, as the loader resolved it; null for none.
    static std::shared_ptr<Item> DungeonMatch(std::string_view tableId);
};
