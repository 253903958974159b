/*
 * Orders a table's rows and then replaces the texts they hold by what they refer to. Gifts and
 * dungeon drops are looked up by TableID, enemy drops by row name, and both kinds of drop pass
 * through AsDropItem, which accepts Item rows only. The equipment list must therefore be filled,
 * and its rows named, before shop cards, dungeons and enemies are sorted. An unknown reference is
 * logged and leaves null; it does not stop the sort.
 */
#include "state/table_sorter.h"

#include <string>

#include "engine/log.h"

namespace {

using EquipList = TableSorter::EquipList;

std::shared_ptr<Item> AsDropItem(const std::shared_ptr<Equip>& row, std::string_view reference) {
    if (row == nullptr) {
        if (!reference.empty())
            engine::Log::Warning("drop \"" + std::string(reference) + "\" names no equipment row");
        return nullptr;
    }
    // The result shares ownership with the equipment list, so a drop is the same row object and
    // not a copy.
    auto item = std::dynamic_pointer_cast<Item>(row);
    if (item == nullptr) {
        engine::Log::Warning("drop \"" + std::string(reference) + "\" names a pet or costume row; no drop");
    }
    return item;
}

}  // namespace

std::shared_ptr<Equip> TableSorter::FindByTableID(const EquipList& equip, std::string_view tableId) {
    // Every entry is dereferenced, so the list must hold no null rows.
    const auto found = std::find_if(equip.begin(), equip.end(),
                                    [tableId](const auto& row) { return row->TableID == tableId; });
    return found == equip.end() ? nullptr : *found;
}

std::shared_ptr<Item> TableSorter::DropByTableID(const EquipList& equip, std::string_view tableId) {
    // Without this an empty id could match a row whose own TableID is empty.
    if (tableId.empty()) return nullptr;
    return AsDropItem(FindByTableID(equip, tableId), tableId);
}

void TableSorter::Sort(EquipList& rows) {
    // std::sort is not stable: rows with equal IndexOfList may end up in any order among
    // themselves.
    OrderRows(rows);
    for (auto& row : rows) {
        if (!row->spt_Index.empty()) row->spt = row->spt_Index;
    }
}

void TableSorter::Sort(std::vector<Buff>& rows) {
    OrderRows(rows);
    for (Buff& row : rows) row.spt = row.spt_Index;
}

void TableSorter::Sort(std::vector<ShopCard>& rows, const EquipList& equip) {
    OrderRows(rows);
    for (ShopCard& row : rows) {
        row.spt = row.spt_Index;
        // Sorting the same rows again must not append the gifts a second time.
        row.GiftsList.clear();
        for (const std::string& tableId : row.GiftsList_index) {
            auto gift = FindByTableID(equip, tableId);
            if (gift == nullptr) {
                engine::Log::Warning("shop card \"" + row.name + "\" gift \"" + tableId +
                                     "\" names no equipment row");
            }
            // A null is stored too, which keeps GiftsList in step with GiftsList_index: three ids
            // with an unknown second give gift, null, gift.
            row.GiftsList.push_back(std::move(gift));
        }
    }
}

void TableSorter::Sort(std::vector<Achievement>& rows, const Achievement::TextLookup& text) {
    OrderRows(rows);
    for (Achievement& row : rows) {
        row.BuildSheet(text);
        row.spt = row.spt_Index;
    }
}

void TableSorter::Sort(std::vector<Dungeon>& rows, const EquipList& equip) {
    OrderRows(rows);
    for (Dungeon& row : rows) {
        row.DropItem_01 = DropByTableID(equip, row.DropItem_01_index);
        row.DropItem_02 = DropByTableID(equip, row.DropItem_02_index);
    }
}

void TableSorter::Sort(std::vector<Enemy>& rows, const EquipList& equip) {
    OrderRows(rows);
    for (Enemy& row : rows) {
        if (!row.spt_Index.empty()) row.spt = row.spt_Index;
        // Cleared before the early exit, so a row without a drop name does not keep an earlier
        // drop.
        row.DropItem = nullptr;
        if (row.DropItem_index.empty()) continue;
        const auto found = std::find_if(equip.begin(), equip.end(), [&row](const auto& candidate) {
            return candidate->name == row.DropItem_index;
        });
        row.DropItem = AsDropItem(found == equip.end() ? nullptr : *found, row.DropItem_index);
    }
}
