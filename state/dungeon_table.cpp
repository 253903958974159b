/*
 * Finds dungeon drops in the equipment list and counts the cards a page can fill.
 */
#include "state/dungeon_table.h"

#include <algorithm>

#include "state/item_table.h"
#include "state/player_save_data.h"
#include "state/table_sorter.h"

std::shared_ptr<Item> DungeonTable::DungeonMatch(std::string_view tableId) {
    return TableSorter::DropByTableID(ItemTable::Required().equip_list, tableId);
}

size_t DungeonTable::ShownCards(int32_t start, size_t cards, const PlayerSaveData& record) const {
    if (start < 0) return 0;
    // The shortest list sets the limit, so every shown index exists in all three.
    const size_t rows =
        std::min({table.size(), record.dungeon_CheckList.size(), record.dr_freeEntrance_dungeon.size()});
    const auto first = static_cast<size_t>(start);
    // With 7 rows, start 5 and 4 cards, 2 are shown.
    return first >= rows ? 0 : std::min(cards, rows - first);
}
