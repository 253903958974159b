#pragma once
// Puts each table's rows into ascending IndexOfList order, then resolves what a row refers to:
// its picture, and the equipment rows named by drops and gifts.

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "state/achievement.h"
#include "state/buff.h"
#include "state/dungeon.h"
#include "state/enemy.h"
#include "state/equip.h"
#include "state/shop_card.h"

class TableSorter {
  public:
    using EquipList = std::vector<std::shared_ptr<Equip>>;

    // Equipment rows: a picture only where spt_Index names one.
    static void Sort(EquipList& rows);
    // Item, pet and costume lists: order only (their rows were resolved through equip_list).
    template <class Row>
    static void Sort(std::vector<std::shared_ptr<Row>>& rows);
    // Potions: always a picture (an empty name draws the placeholder).
    static void Sort(std::vector<Buff>& rows);
    // Shop cards: picture, and one gift entry per GiftsList_index text (null when none matches).
    static void Sort(std::vector<ShopCard>& rows, const EquipList& equip);
    // Achievements: their sections, then the picture.
    static void Sort(std::vector<Achievement>& rows, const Achievement::TextLookup& text);
    // Dungeons: the two drops, matched by TableID.
    static void Sort(std::vector<Dungeon>& rows, const EquipList& equip);
    // Enemies: a picture where spt_Index names one; the drop matched by row name.
    static void Sort(std::vector<Enemy>& rows, const EquipList& equip);

    // The first equipment row with that TableID, or null.
    static std::shared_ptr<Equip> FindByTableID(const EquipList& equip, std::string_view tableId);
    // The item row a drop names by TableID; null for an empty id, an unknown one, or a pet or
    // costume row (a drop is always an item).
    static std::shared_ptr<Item> DropByTableID(const EquipList& equip, std::string_view tableId);

  private:
    template <class Row>
    static void OrderRows(std::vector<Row>& rows);
};

template <class Row>
void TableSorter::OrderRows(std::vector<Row>& rows) {
    auto index = [](const auto& row) {
        if constexpr (requires { row->IndexOfList; }) {
            return row->IndexOfList;
        } else {
            return row.IndexOfList;
        }
    };
    std::sort(rows.begin(), rows.end(), [&index](const Row& a, const Row& b) { return index(a) < index(b); });
}

template <class Row>
void TableSorter::Sort(std::vector<std::shared_ptr<Row>>& rows) {
    OrderRows(rows);
}
