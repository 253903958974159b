#pragma once
// Holder of the dungeon, stage monster and stage boss rows.

#include <vector>

#include "state/dungeon.h"
#include "state/enemy.h"

class DungeonTable {
  public:
    std::vector<Dungeon> table;
    std::vector<Enemy> list_Enemy;
    std::vector<Enemy> list_Boss;
};
