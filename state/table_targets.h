#pragma once
// Where loaded table rows go: the scene's holders (ItemTable, ETCTable, DungeonTable) or plain row
// sets; the loader fills them and the dump check reads them.

#include <vector>

#include "state/attend_data.h"
#include "state/dungeon_table_rows.h"
#include "state/etc_table_rows.h"
#include "state/item_table_rows.h"

struct TableTargets {
    ItemTableRows& items;
    ETCTableRows& etc;
    DungeonTableRows& dungeons;
    std::vector<AttendData>& attendance;  // the attendance component's AttedDataList
};
