#pragma once
// Grows the record's per-row lists to the sizes of the loaded tables, so every row has an entry.
// Existing entries stay as they are, and entries beyond a table's size are kept, not cut: a
// table that shrinks for a while must not lose what the player owns.

#include "state/dungeon_table_rows.h"
#include "state/etc_table_rows.h"
#include "state/item_table_rows.h"
#include "state/player_save_data.h"

class RecordListExtension {
  public:
    static void ExtendToTables(PlayerSaveData& record, const ItemTableRows& items, const ETCTableRows& etc,
                               const DungeonTableRows& dungeons);
};
