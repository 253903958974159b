#pragma once
// The dungeon, stage monster and stage boss rows, as the table loader fills them.

#include <vector>

#include "state/dungeon.h"
#include "state/enemy.h"

struct DungeonTableRows {
    std::vector<Dungeon> table;
    std::vector<Enemy> list_Enemy;
    std::vector<Enemy> list_Boss;
};
