/*
 * Turns the table dump into typed rows, from JSON text down to single elements. LoadDumpText
 * parses, LoadDump stages and checks, LoadTables runs the eight table loaders in order, and each
 * loader reads its array through JsonReader and stops at the first error. Equipment goes first
 * because the enemy, boss, dungeon and shop card sorts take the equipment list. A table loader
 * clears its target before reading, so a direct call that fails can leave a partly filled table;
 * LoadDump avoids this by working on local rows.
 */
#include "state/table_loader.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "state/game_const.h"
#include "state/table_dump_check.h"
#include "state/table_row_reader.h"
#include "state/table_sorter.h"

// Sections: reading rows, the eight tables, the whole dump.

namespace {

using Json = TableLoader::Json;
using platform::Fail;
using platform::Status;

// The number is the element's position in the dump array, counted from 0 before sorting, so it can
// differ from the row's IndexOfList.
std::string RowContext(std::string_view table, size_t row) {
    return std::string(table) + " row " + std::to_string(row);
}

// Needs TableID and objectName already read. TableID "7" with objectName "Red Cap 1.5" gives
// "[7]_Red_Cap_1_5".
void NameRow(BaseScriptable& row) {
    row.name = "[" + row.TableID + "]_" + TableLoader::SafeName(row.objectName);
}

Status CheckArray(const Json& array, std::string_view table) {
    if (array.is_array()) return {};
    return Fail("table \"" + std::string(table) + "\": expected an array, found " + array.type_name());
}

// ---------------------------------------------------------------- reading rows

// Clears `rows` and appends one row per element; the first element that does not read stops it.
template <class Row>
Status ReadRows(const Json& array, std::string_view table, std::vector<Row>& rows) {
    rows.clear();
    if (Status status = CheckArray(array, table); !status) return status;
    for (size_t i = 0; i < array.size(); ++i) {
        platform::JsonReader in(array[i], RowContext(table, i));
        Row row;
        // If the reader already reports an error once built, Read is skipped and that error is the
        // one returned.
        if (in.Ok()) TableRowReader::Read(in, row);
        if (!in.Ok()) return Fail(in.Error());
        NameRow(row);
        rows.push_back(std::move(row));
    }
    return {};
}

// One object is shared by equip_list and its kind list, so a change made through either shows in
// both. On a read error the row enters neither list, and the caller learns of it from in.Ok().
template <class Row, class KindList>
void AddEquipRow(platform::JsonReader& in, ItemTableRows& items, KindList& kindList) {
    auto row = std::make_shared<Row>();
    TableRowReader::Read(in, *row);
    if (!in.Ok()) return;
    NameRow(*row);
    kindList.push_back(row);
    items.equip_list.push_back(row);
}

// The types normal, legend and relic differ here only in the list they join; all three are read as
// Item.
void AddEquipment(platform::JsonReader& in, EquipTableType kind, ItemTableRows& items) {
    switch (kind) {
        case EquipTableType::normal:
            AddEquipRow<Item>(in, items, items.nomrals);
            break;
        case EquipTableType::legend:
            AddEquipRow<Item>(in, items, items.legends);
            break;
        case EquipTableType::relic:
            AddEquipRow<Item>(in, items, items.relics);
            break;
        case EquipTableType::cloth:
            AddEquipRow<Cloth>(in, items, items.cloths);
            break;
        case EquipTableType::pet:
            AddEquipRow<Pet>(in, items, items.pets);
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------- the eight tables

platform::Status TableLoader::LoadEquipment(const Json& array, const Targets& targets) {
    ItemTableRows& items = targets.items;
    items.equip_list.clear();
    items.nomrals.clear();
    items.relics.clear();
    items.legends.clear();
    items.pets.clear();
    items.cloths.clear();
    const std::string_view table = GameConst::TABLE_EQUIP;
    if (Status status = CheckArray(array, table); !status) return status;
    for (size_t i = 0; i < array.size(); ++i) {
        platform::JsonReader in(array[i], RowContext(table, i));
        if (!in.Ok()) return Fail(in.Error());
        // The table type decides the row kind, so it is read before the rest.
        int32_t tableType = 0;
        in.Required("Tabletype", tableType);
        if (!in.Ok()) return Fail(in.Error());
        // A table type the game has no list of leaves the row out.
        if (tableType < 0 || tableType >= kEnumCount<EquipTableType>) {
            // A skipped row can still make the dump check fail later: with rows numbered 0, 1 and
            // 2, dropping row 1 leaves two rows, and 2 is outside 0..1.
            engine::Log::Warning(RowContext(table, i) + ": Tabletype " + std::to_string(tableType) +
                                 " is outside 0.." + std::to_string(kEnumCount<EquipTableType> - 1) +
                                 "; the row is skipped");
            continue;
        }
        AddEquipment(in, static_cast<EquipTableType>(tableType), items);
        if (!in.Ok()) return Fail(in.Error());
    }
    // Rows were appended in dump order to equip_list and to their kind list, so sorting one does
    // not order the others; each needs its own call.
    TableSorter::Sort(items.equip_list);
    TableSorter::Sort(items.nomrals);
    TableSorter::Sort(items.relics);
    TableSorter::Sort(items.legends);
    TableSorter::Sort(items.pets);
    TableSorter::Sort(items.cloths);
    return {};
}

platform::Status TableLoader::LoadAchievements(const Json& array, const Targets& targets,
                                               const Achievement::TextLookup& text) {
    std::vector<Achievement>& rows = targets.etc.list;
    if (Status status = ReadRows(array, GameConst::TABLE_ACHIEVEMENT, rows); !status) return status;
    // Stands in for an empty lookup, which cannot be called: the sort then receives each key
    // unchanged as its text.
    const Achievement::TextLookup keyAsText = [](const std::string& key) { return key; };
    TableSorter::Sort(rows, text ? text : keyAsText);
    return {};
}

platform::Status TableLoader::LoadBuffs(const Json& array, const Targets& targets) {
    if (Status status = ReadRows(array, GameConst::TABLE_BUFF, targets.items.buffs); !status) return status;
    TableSorter::Sort(targets.items.buffs);
    return {};
}

platform::Status TableLoader::LoadEnemies(const Json& array, const Targets& targets) {
    std::vector<Enemy>& rows = targets.dungeons.list_Enemy;
    if (Status status = ReadRows(array, GameConst::TABLE_ENEMY, rows); !status) return status;
    TableSorter::Sort(rows, targets.items.equip_list);
    return {};
}

platform::Status TableLoader::LoadBosses(const Json& array, const Targets& targets) {
    std::vector<Enemy>& rows = targets.dungeons.list_Boss;
    if (Status status = ReadRows(array, GameConst::TABLE_BOSS, rows); !status) return status;
    TableSorter::Sort(rows, targets.items.equip_list);
    return {};
}

platform::Status TableLoader::LoadDungeons(const Json& array, const Targets& targets) {
    std::vector<Dungeon>& rows = targets.dungeons.table;
    if (Status status = ReadRows(array, GameConst::TABLE_DUNGEON, rows); !status) return status;
    TableSorter::Sort(rows, targets.items.equip_list);
    return {};
}

platform::Status TableLoader::LoadShopCards(const Json& array, const Targets& targets) {
    std::vector<ShopCard>& rows = targets.items.shopcards;
    if (Status status = ReadRows(array, GameConst::TABLE_SHOPCARD, rows); !status) return status;
    TableSorter::Sort(rows, targets.items.equip_list);
    return {};
}

// The one table left in dump order. TableDumpCheck does not look at it either, so an empty array
// is accepted.
platform::Status TableLoader::LoadAttendance(const Json& array, const Targets& targets) {
    if (Status status = ReadRows(array, GameConst::TABLE_ATTEND, targets.attendance); !status) return status;
    for (AttendData& row : targets.attendance) {
        // A filled spt_Index takes precedence over spt; an empty one leaves spt as read.
        if (!row.spt_Index.empty()) row.spt = row.spt_Index;
    }
    return {};
}

// ---------------------------------------------------------------- the whole dump

platform::Status TableLoader::LoadTables(const Json& dump, const Targets& targets,
                                         const Achievement::TextLookup& text) {
    if (!dump.is_object())
        return Fail(std::string("table dump: expected a JSON object, found ") + dump.type_name());
    // A missing member is an error, while an empty array passes here and is judged, if at all, by
    // the later check.
    const auto run = [&dump, &targets](std::string_view table, auto load) -> Status {
        const auto found = dump.find(std::string(table));
        if (found == dump.end()) return Fail("table dump: member \"" + std::string(table) + "\" is missing");
        return load(*found, targets);
    };
    // Binds the text lookup so that run can call this loader like the others, with an array and
    // targets.
    const auto achievements = [&text](const Json& array, const Targets& to) {
        return LoadAchievements(array, to, text);
    };
    // Each step runs only while status is still good, so the caller gets the first failure and the
    // later tables stay unread.
    Status status = run(GameConst::TABLE_EQUIP, LoadEquipment);
    if (status) status = run(GameConst::TABLE_ACHIEVEMENT, achievements);
    if (status) status = run(GameConst::TABLE_BUFF, LoadBuffs);
    if (status) status = run(GameConst::TABLE_ENEMY, LoadEnemies);
    if (status) status = run(GameConst::TABLE_BOSS, LoadBosses);
    if (status) status = run(GameConst::TABLE_DUNGEON, LoadDungeons);
    if (status) status = run(GameConst::TABLE_SHOPCARD, LoadShopCards);
    if (status) status = run(GameConst::TABLE_ATTEND, LoadAttendance);
    return status;
}

platform::Status TableLoader::LoadDump(const Json& dump, const Targets& targets,
                                       const Achievement::TextLookup& text) {
    // Everything is read into fresh rows first, so a failure changes no table.
    ItemTableRows items;
    ETCTableRows etc;
    DungeonTableRows dungeons;
    std::vector<AttendData> attendance;
    // Targets holds references, so loading through staged fills the four locals above.
    const Targets staged{items, etc, dungeons, attendance};
    Status status = LoadTables(dump, staged, text);
    // Must follow the sorting done in LoadTables, since the check treats a row's position as its
    // IndexOfList and finds duplicates by comparing neighbours.
    if (status) status = TableDumpCheck::Check(staged);
    if (!status) return status;
    // Reached only after loading and checking both passed. Tables are replaced whole; code still
    // holding a shared_ptr to an earlier equipment row keeps that old object and must fetch the
    // new one.
    targets.items = std::move(items);
    targets.etc = std::move(etc);
    targets.dungeons = std::move(dungeons);
    targets.attendance = std::move(attendance);
    return {};
}

platform::Status TableLoader::LoadDumpText(std::string_view dumpText, const Targets& targets,
                                           const Achievement::TextLookup& text) {
    auto dump = platform::ParseJson(dumpText);
    if (!dump) return Fail("table dump: " + dump.Error());
    return LoadDump(dump.Value(), targets, text);
}

// Swaps one character for one, so the length stays the same; anything but spaces and dots passes
// unchanged.
std::string TableLoader::SafeName(std::string_view text) {
    std::string name(text);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}
