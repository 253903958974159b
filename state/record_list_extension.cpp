/*
 * Lengthens eight of the record's lists through one helper that appends but never shortens, so a
 * second run with the same tables changes nothing.
 */
#include "state/record_list_extension.h"

#include <type_traits>

#include "state/unit_math.h"

namespace {

// type_identity_t keeps fill out of deduction: T comes from the list alone, and a literal 0
// converts to the element type.
template <class T>
void ExtendTo(std::vector<T>& list, size_t size, const std::type_identity_t<T>& fill) {
    if (list.size() < size) list.resize(size, fill);
}

}  // namespace

void RecordListExtension::ExtendToTables(PlayerSaveData& record, const ItemTableRows& items,
                                         const ETCTableRows& etc, const DungeonTableRows& dungeons) {
    ExtendTo(record.EquipArray, items.equip_list.size(), 0);
    ExtendTo(record.BuffArray, items.buffs.size(), 0.0f);
    ExtendTo(record.remain_potion, items.buffs.size(), 0);
    ExtendTo(record.AchArray, etc.list.size(), 0);
    // Sized by the count of achievement types, not by a table.
    ExtendTo(record.AchRecord, static_cast<size_t>(PlayerSaveData::kAchTypeCount), 0);
    ExtendTo(record.AchUnitRecord, static_cast<size_t>(PlayerSaveData::kAchTypeCount), UnitMath::Zero());
    // A new dungeon's free entry is open and it is not yet unlocked.
    ExtendTo(record.dr_freeEntrance_dungeon, dungeons.table.size(), true);
    ExtendTo(record.dungeon_CheckList, dungeons.table.size(), 0);
}
