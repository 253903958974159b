#include "state/dungeon_table.h"

#include "state/item_table.h"
#include "state/table_sorter.h"

std::shared_ptr<Item> DungeonTable::DungeonMatch(std::string_view tableId) {
    const ItemTable* items = ItemTable::Instance();
    return items == nullptr ? nullptr : TableSorter::DropByTableID(items->equip_list, tableId);
}
