#include "state/table_loader.h"

#include <algorithm>
#include <array>

#include "platform/json.h"
#include "server/net_const.h"
#include "state/json_field_reader.h"
#include "state/table_row_reader.h"
#include "state/table_sorter.h"

// Sections: reading rows, checking them, the whole dump, the public operations.

namespace {

using Json = TableLoader::Json;
using platform::Fail;
using platform::Status;

// Equipment rows the game names by position, with the kind it expects there (none: any kind).
struct NamedEquipRow {
    int32_t position;
    const char* use;
    bool needsKind;
    EquipTableType kind;
};
constexpr std::array<NamedEquipRow, 10> kNamedEquipRows = {{
    {0, "the first owned item", false, EquipTableType::normal},
    {13, "the first-purchase pet", true, EquipTableType::pet},
    {14, "a pet", true, EquipTableType::pet},
    {16, "a pet bought directly", true, EquipTableType::pet},
    {17, "a pet", true, EquipTableType::pet},
    {18, "a pet bought directly", true, EquipTableType::pet},
    {20, "the second starting item", false, EquipTableType::normal},
    {21, "a costume bought directly", true, EquipTableType::cloth},
    {22, "a costume bought directly", true, EquipTableType::cloth},
    {23, "the row a package grants", false, EquipTableType::normal},
}};
constexpr size_t kPotionRows = 3;      // red, green and yellow potions
constexpr size_t kMinDungeonRows = 3;  // the least content the dungeon window is built for
constexpr size_t kAttendanceRows = 2;  // the first cycle and the live cycle
constexpr size_t kAttendanceDays = 14;
constexpr int32_t kMaxAchievementSections = 10000;
constexpr int32_t kStoreProducts = static_cast<int32_t>(ShopProductId::ProductID_END);

// Device preference keys of the game; an equipment row's objectName is a key of the same store.
constexpr std::array<std::string_view, 12> kFixedPreferenceKeys = {
    "LOCALCODE",    "LoginType",    "SetAutoItemSetting", "GetAutoItem0",
    "GetAutoItem1", "GetAutoItem2", "Review100",          NetConst::GUESTSTRING,
    "LoadRank100",  "MyRankCheck",  "ressetTime",         "OrvelAdsCount"};
// Endings of the backup ring's keys ("{UserID}_COUNT", "{UserID}_INDEX", "{UserID},{slot},JSON").
constexpr std::array<std::string_view, 3> kBackupKeyEndings = {"_COUNT", "_INDEX", ",JSON"};

std::string RowContext(std::string_view table, size_t row) {
    return std::string(table) + " row " + std::to_string(row);
}

std::string FieldError(std::string_view table, size_t row, const char* field, const std::string& problem) {
    return RowContext(table, row) + " field \"" + field + "\": " + problem;
}

const BaseScriptable& AsRow(const BaseScriptable& row) {
    return row;
}
template <class Row>
const BaseScriptable& AsRow(const std::shared_ptr<Row>& row) {
    return *row;
}

void NameRow(BaseScriptable& row) {
    row.name = "[" + row.TableID + "]_" + TableLoader::SafeName(row.objectName);
}

const Json* TableArray(const Json& dump, std::string_view table, Status& status) {
    const auto found = dump.find(std::string(table));
    if (found == dump.end()) {
        status = Fail("table dump: member \"" + std::string(table) + "\" is missing");
        return nullptr;
    }
    if (!found->is_array()) {
        status = Fail("table dump: member \"" + std::string(table) + "\" is " + found->type_name() +
                      ", expected an array");
        return nullptr;
    }
    return &*found;
}

// ---------------------------------------------------------------- reading rows

template <class Row>
Status ReadRows(const Json& array, std::string_view table, std::vector<Row>& out) {
    for (size_t i = 0; i < array.size(); ++i) {
        JsonFieldReader in(array[i], RowContext(table, i));
        Row row;
        if (in.Ok()) TableRowReader::Read(in, row);
        if (!in.Ok()) return Fail(in.Error());
        NameRow(row);
        out.push_back(std::move(row));
    }
    return {};
}

template <class Row, class KindList>
void AddEquipRow(JsonFieldReader& in, ItemTableRows& items, KindList& kindList) {
    auto row = std::make_shared<Row>();
    TableRowReader::Read(in, *row);
    if (!in.Ok()) return;
    NameRow(*row);
    kindList.push_back(row);
    items.equip_list.push_back(row);
}

Status ReadEquipment(const Json& array, ItemTableRows& items) {
    const std::string_view table = NetConst::TABLE_EQUIP;
    for (size_t i = 0; i < array.size(); ++i) {
        JsonFieldReader in(array[i], RowContext(table, i));
        if (!in.Ok()) return Fail(in.Error());
        // The table type decides the row kind, so it must be present and valid before the rest.
        if (!array[i].contains("Tabletype")) return Fail(FieldError(table, i, "Tabletype", "missing"));
        EquipTableType kind = EquipTableType::normal;
        in.ReadEnum("Tabletype", kind);
        if (!in.Ok()) return Fail(in.Error());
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
        if (!in.Ok()) return Fail(in.Error());
    }
    return {};
}

// ---------------------------------------------------------------- checking rows

// Rows are looked up by position, and the player's per-row lists are indexed by IndexOfList, so
// the values must be exactly 0..n-1: each row's place once sorted. Rows are in array order here.
template <class Row>
Status CheckIndexOfList(const std::vector<Row>& rows, std::string_view table) {
    std::vector<int> firstRowWith(rows.size(), -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t index = AsRow(rows[i]).IndexOfList;
        if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
            return Fail(FieldError(table, i, "IndexOfList",
                                   "value " + std::to_string(index) + " is outside 0.." +
                                       std::to_string(static_cast<int>(rows.size()) - 1) +
                                       " (the values must number the rows from 0 without gaps)"));
        }
        int& first = firstRowWith[static_cast<size_t>(index)];
        if (first >= 0) {
            return Fail(FieldError(
                table, i, "IndexOfList",
                "value " + std::to_string(index) + " is also used by row " + std::to_string(first)));
        }
        first = static_cast<int>(i);
    }
    return {};
}

bool IsPreferenceKey(std::string_view name) {
    if (std::find(kFixedPreferenceKeys.begin(), kFixedPreferenceKeys.end(), name) !=
        kFixedPreferenceKeys.end()) {
        return true;
    }
    return std::any_of(kBackupKeyEndings.begin(), kBackupKeyEndings.end(),
                       [name](std::string_view ending) { return name.ends_with(ending); });
}

// The codex keeps one preference per equipment row under its objectName.
Status CheckObjectNames(const TableSorter::EquipList& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsPreferenceKey(rows[i]->objectName)) {
            return Fail(FieldError(NetConst::TABLE_EQUIP, i, "objectName",
                                   "\"" + rows[i]->objectName + "\" is also a preference key of the game"));
        }
    }
    return {};
}

Status CheckRowCount(std::string_view table, size_t count, size_t needed, const std::string& why) {
    if (count >= needed) return {};
    return Fail(std::string(table) + ": " + std::to_string(count) + " rows; " + why + " needs " +
                std::to_string(needed));
}

// Values and counts the game relies on, checked with the rows in array order.
Status CheckRowValues(const ItemTableRows& items, const ETCTableRows& etc, const DungeonTableRows& dungeons,
                      const std::vector<AttendData>& attendance) {
    Status status = CheckRowCount(NetConst::TABLE_BUFF, items.buffs.size(), kPotionRows, "the three potions");
    if (status)
        status = CheckRowCount(NetConst::TABLE_DUNGEON, dungeons.table.size(), kMinDungeonRows,
                               "the dungeon window");
    if (status)
        status = CheckRowCount(NetConst::TABLE_ENEMY, dungeons.list_Enemy.size(), 1, "every normal stage");
    if (status)
        status = CheckRowCount(NetConst::TABLE_BOSS, dungeons.list_Boss.size(), 1, "every boss stage");
    if (status)
        status = CheckRowCount(NetConst::TABLE_ATTEND, attendance.size(), kAttendanceRows, "the two cycles");
    if (!status) return status;

    if (etc.list.size() > static_cast<size_t>(kEnumCount<AchType>)) {
        return Fail(std::string(NetConst::TABLE_ACHIEVEMENT) + ": " + std::to_string(etc.list.size()) +
                    " rows; row i belongs to achievement counter i and there are " +
                    std::to_string(kEnumCount<AchType>));
    }
    for (size_t i = 0; i < etc.list.size(); ++i) {
        const int32_t sections = etc.list[i].sheet_Index_Max;
        if (sections < 1 || sections > kMaxAchievementSections) {
            return Fail(FieldError(NetConst::TABLE_ACHIEVEMENT, i, "sheet_Index_Max",
                                   "value " + std::to_string(sections) + " is outside 1.." +
                                       std::to_string(kMaxAchievementSections)));
        }
    }
    for (size_t i = 0; i < kAttendanceRows; ++i) {
        if (attendance[i].list.size() < kAttendanceDays) {
            return Fail(FieldError(NetConst::TABLE_ATTEND, i, "list",
                                   std::to_string(attendance[i].list.size()) + " days, a cycle has " +
                                       std::to_string(kAttendanceDays)));
        }
    }
    // Cards bought through the store need a store product, and every product has a card.
    for (size_t i = 0; i < items.shopcards.size(); ++i) {
        const ShopCard& card = items.shopcards[i];
        if (card.type_purchase != PurchaseLimit::BuyableWithDia &&
            card.productID == ShopProductId::ProductID_END) {
            return Fail(FieldError(NetConst::TABLE_SHOPCARD, i, "productID",
                                   "a card sold through the store needs a store product (0.." +
                                       std::to_string(kStoreProducts - 1) + ")"));
        }
    }
    for (int32_t product = 0; product < kStoreProducts; ++product) {
        const bool sold = std::any_of(
            items.shopcards.begin(), items.shopcards.end(),
            [product](const ShopCard& card) { return static_cast<int32_t>(card.productID) == product; });
        if (!sold) {
            return Fail(std::string(NetConst::TABLE_SHOPCARD) +
                        " field \"productID\": no row sells product " + std::to_string(product));
        }
    }
    return {};
}

// The equipment rows the game reaches by position, checked on the sorted list.
Status CheckNamedEquipRows(const TableSorter::EquipList& equip) {
    const std::string table(NetConst::TABLE_EQUIP);
    for (const NamedEquipRow& named : kNamedEquipRows) {
        const std::string row = " row with IndexOfList " + std::to_string(named.position);
        const auto position = static_cast<size_t>(named.position);
        if (position >= equip.size())
            return Fail(table + ": no" + row + "; the game uses it as " + named.use);
        if (named.needsKind && equip[position]->Tabletype != named.kind) {
            return Fail(table + row + " field \"Tabletype\": the game uses this row as " + named.use +
                        " (Tabletype " + std::to_string(static_cast<int32_t>(named.kind)) + ")");
        }
    }
    return {};
}

// ---------------------------------------------------------------- the whole dump

struct StagedTables {
    ItemTableRows items;
    ETCTableRows etc;
    DungeonTableRows dungeons;
    std::vector<AttendData> attendance;
};

Status ReadTables(const Json& dump, StagedTables& t) {
    if (!dump.is_object())
        return Fail(std::string("table dump: expected a JSON object, found ") + dump.type_name());
    Status status;
    if (const Json* rows = TableArray(dump, NetConst::TABLE_EQUIP, status))
        status = ReadEquipment(*rows, t.items);
    auto read = [&dump, &status](std::string_view table, auto& out) {
        if (!status) return;
        if (const Json* rows = TableArray(dump, table, status)) status = ReadRows(*rows, table, out);
    };
    read(NetConst::TABLE_ACHIEVEMENT, t.etc.list);
    read(NetConst::TABLE_BUFF, t.items.buffs);
    read(NetConst::TABLE_ENEMY, t.dungeons.list_Enemy);
    read(NetConst::TABLE_BOSS, t.dungeons.list_Boss);
    read(NetConst::TABLE_DUNGEON, t.dungeons.table);
    read(NetConst::TABLE_SHOPCARD, t.items.shopcards);
    read(NetConst::TABLE_ATTEND, t.attendance);
    return status;
}

// Checks on the rows in array order (attendance has no row numbers of its own).
Status CheckTables(const StagedTables& t) {
    Status status = CheckIndexOfList(t.items.equip_list, NetConst::TABLE_EQUIP);
    if (status) status = CheckIndexOfList(t.etc.list, NetConst::TABLE_ACHIEVEMENT);
    if (status) status = CheckIndexOfList(t.items.buffs, NetConst::TABLE_BUFF);
    if (status) status = CheckIndexOfList(t.dungeons.list_Enemy, NetConst::TABLE_ENEMY);
    if (status) status = CheckIndexOfList(t.dungeons.list_Boss, NetConst::TABLE_BOSS);
    if (status) status = CheckIndexOfList(t.dungeons.table, NetConst::TABLE_DUNGEON);
    if (status) status = CheckIndexOfList(t.items.shopcards, NetConst::TABLE_SHOPCARD);
    if (status) status = CheckObjectNames(t.items.equip_list);
    if (status) status = CheckRowValues(t.items, t.etc, t.dungeons, t.attendance);
    return status;
}

// Equipment first: the other tables resolve their references against it.
Status SortAndResolve(StagedTables& t, const Achievement::TextLookup& text) {
    TableSorter::Sort(t.items.equip_list);
    TableSorter::Sort(t.items.nomrals);
    TableSorter::Sort(t.items.relics);
    TableSorter::Sort(t.items.legends);
    TableSorter::Sort(t.items.pets);
    TableSorter::Sort(t.items.cloths);
    Status status = CheckNamedEquipRows(t.items.equip_list);
    if (!status) return status;

    const Achievement::TextLookup keyAsText = [](const std::string& key) { return key; };
    TableSorter::Sort(t.etc.list, text ? text : keyAsText);
    TableSorter::Sort(t.items.buffs);
    TableSorter::Sort(t.dungeons.list_Enemy, t.items.equip_list);
    TableSorter::Sort(t.dungeons.list_Boss, t.items.equip_list);
    TableSorter::Sort(t.dungeons.table, t.items.equip_list);
    TableSorter::Sort(t.items.shopcards, t.items.equip_list);
    for (AttendData& row : t.attendance) {
        if (!row.spt_Index.empty()) row.spt = row.spt_Index;
    }
    return {};
}

}  // namespace

std::string TableLoader::SafeName(std::string_view text) {
    std::string name(text);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

platform::Status TableLoader::LoadDump(const Json& dump, const Targets& targets,
                                       const Achievement::TextLookup& text) {
    // Everything is read into fresh rows first, so a failure changes no table.
    StagedTables staged;
    Status status = ReadTables(dump, staged);
    if (status) status = CheckTables(staged);
    if (status) status = SortAndResolve(staged, text);
    if (!status) return status;
    targets.items = std::move(staged.items);
    targets.etc = std::move(staged.etc);
    targets.dungeons = std::move(staged.dungeons);
    targets.attendance = std::move(staged.attendance);
    return {};
}

platform::Status TableLoader::LoadDumpText(std::string_view dumpText, const Targets& targets,
                                           const Achievement::TextLookup& text) {
    auto dump = platform::ParseJson(dumpText);
    if (!dump) return Fail("table dump: " + dump.Error());
    return LoadDump(dump.Value(), targets, text);
}
