#include "state/table_dump_check.h"

#include <algorithm>
#include <array>
#include <memory>

#include "state/game_const.h"
#include "state/pref_keys.h"

namespace {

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
constexpr size_t kPotionRows = 3;  // red, green and yellow potions
constexpr int32_t kMaxAchievementSections = 10000;
constexpr int32_t kStoreProducts = static_cast<int32_t>(ShopProductId::ProductID_END);

const BaseScriptable& AsRow(const BaseScriptable& row) {
    return row;
}
template <class Row>
const BaseScriptable& AsRow(const std::shared_ptr<Row>& row) {
    return *row;
}

// Once the check on IndexOfList passed, a row's position is its IndexOfList.
std::string RowError(std::string_view table, size_t position, const char* field, const std::string& problem) {
    return std::string(table) + " row with IndexOfList " + std::to_string(position) + " field \"" + field +
           "\": " + problem;
}

// Rows are looked up by position, and the player's per-row lists are indexed by IndexOfList, so
// the values must be exactly 0..n-1: n values in range, none twice.
template <class Row>
Status CheckIndexOfList(const std::vector<Row>& rows, std::string_view table) {
    const auto count = static_cast<int64_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const BaseScriptable& row = AsRow(rows[i]);
        const std::string where = std::string(table) + " row " + row.name + " field \"IndexOfList\": value " +
                                  std::to_string(row.IndexOfList);
        if (row.IndexOfList < 0 || row.IndexOfList >= count) {
            return Fail(where + " is outside 0.." + std::to_string(count - 1) +
                        " (the values must number the rows from 0 without gaps)");
        }
        // The rows are sorted, so a value used twice sits next to itself.
        if (i > 0 && AsRow(rows[i - 1]).IndexOfList == row.IndexOfList)
            return Fail(where + " is also used by row " + AsRow(rows[i - 1]).name);
    }
    return {};
}

// A fixed key of the game or one of the backup ring's; an equipment row's objectName is a key of the
// same store.
bool IsPreferenceKey(std::string_view name) {
    if (std::find(PrefKeys::Fixed.begin(), PrefKeys::Fixed.end(), name) != PrefKeys::Fixed.end()) return true;
    return std::any_of(PrefKeys::BackupEndings.begin(), PrefKeys::BackupEndings.end(),
                       [name](std::string_view ending) { return name.ends_with(ending); });
}

// The codex keeps one preference per equipment row under its objectName.
Status CheckObjectNames(const std::vector<std::shared_ptr<Equip>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsPreferenceKey(rows[i]->objectName)) {
            return Fail(RowError(GameConst::TABLE_EQUIP, i, "objectName",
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

// The equipment rows the game reaches by position.
Status CheckNamedEquipRows(const std::vector<std::shared_ptr<Equip>>& equip) {
    const std::string table(GameConst::TABLE_EQUIP);
    for (const NamedEquipRow& named : kNamedEquipRows) {
        const std::string row = " row with IndexOfList " + std::to_string(named.position);
        const auto position = static_cast<size_t>(named.position);
        if (position >= equip.size()) return Fail(table + ": no" + row + "; the game uses it as " + named.use);
        if (named.needsKind && equip[position]->Tabletype != named.kind) {
            return Fail(table + row + " field \"Tabletype\": the game uses this row as " + named.use +
                        " (Tabletype " + std::to_string(static_cast<int32_t>(named.kind)) + ")");
        }
    }
    return {};
}

Status CheckRowValues(const TableTargets& t) {
    Status status = CheckRowCount(GameConst::TABLE_BUFF, t.items.buffs.size(), kPotionRows, "the three potions");
    if (status)
        status = CheckRowCount(GameConst::TABLE_ENEMY, t.dungeons.list_Enemy.size(), 1, "every normal stage");
    if (status) status = CheckRowCount(GameConst::TABLE_BOSS, t.dungeons.list_Boss.size(), 1, "every boss stage");
    // A record whose achievement claims are empty is taken for a damaged one when the game is entered.
    if (status)
        status = CheckRowCount(GameConst::TABLE_ACHIEVEMENT, t.etc.list.size(), 1, "the record's entry check");
    if (!status) return status;

    for (size_t i = 0; i < t.etc.list.size(); ++i) {
        const int32_t sections = t.etc.list[i].sheet_Index_Max;
        if (sections < 1 || sections > kMaxAchievementSections) {
            return Fail(RowError(GameConst::TABLE_ACHIEVEMENT, i, "sheet_Index_Max",
                                 "value " + std::to_string(sections) + " is outside 1.." +
                                     std::to_string(kMaxAchievementSections)));
        }
    }
    // Cards bought through the store need a store product.
    for (size_t i = 0; i < t.items.shopcards.size(); ++i) {
        const ShopCard& card = t.items.shopcards[i];
        if (card.type_purchase != PurchaseLimit::BuyableWithDia && card.productID == ShopProductId::ProductID_END) {
            return Fail(RowError(GameConst::TABLE_SHOPCARD, i, "productID",
                                 "a card sold through the store needs a store product (0.." +
                                     std::to_string(kStoreProducts - 1) + ")"));
        }
    }
    return {};
}

}  // namespace

platform::Status TableDumpCheck::Check(const TableTargets& t) {
    Status status = CheckIndexOfList(t.items.equip_list, GameConst::TABLE_EQUIP);
    if (status) status = CheckIndexOfList(t.etc.list, GameConst::TABLE_ACHIEVEMENT);
    if (status) status = CheckIndexOfList(t.items.buffs, GameConst::TABLE_BUFF);
    if (status) status = CheckIndexOfList(t.dungeons.list_Enemy, GameConst::TABLE_ENEMY);
    if (status) status = CheckIndexOfList(t.dungeons.list_Boss, GameConst::TABLE_BOSS);
    if (status) status = CheckIndexOfList(t.dungeons.table, GameConst::TABLE_DUNGEON);
    if (status) status = CheckIndexOfList(t.items.shopcards, GameConst::TABLE_SHOPCARD);
    if (status) status = CheckNamedEquipRows(t.items.equip_list);
    if (status) status = CheckObjectNames(t.items.equip_list);
    if (status) status = CheckRowValues(t);
    return status;
}
