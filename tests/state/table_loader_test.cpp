/*
 * Checks how a JSON table dump becomes sorted, linked row lists, and what remains in those lists
 * when a load fails. LoadDump is all or nothing: a fault in one table leaves the holders as they
 * were. LoadTables and the loaders for a single table work directly on the holders and keep the
 * rows read before the fault. Cases take the fixture dump or a small array built here, change one
 * thing, load it into a LoadedTables and then look at the lists or at the parts of the error text.
 */
#include "state/table_loader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"

#include "tests/state/state_test_tables.h"

namespace {

using Json = TableLoader::Json;

class TableLoaderTest : public testing::Test {
  protected:
    // A failed ASSERT leaves this helper but not the test that called it, so later checks still
    // run and may fail as well. Look at the first failure when reading the output.
    void Load(const Json& dump) {
        auto status = TableLoader::LoadDump(dump, tables.Targets());
        ASSERT_TRUE(status.Ok()) << status.Error();
    }

    LoadedTables tables;
};

// Works for lists of plain rows and for lists of pointers to rows, so that one comparison serves
// both kinds.
template <class Rows>
std::vector<int32_t> Indexes(const Rows& rows) {
    std::vector<int32_t> indexes;
    for (const auto& row : rows) {
        // The test is made while compiling: the branch that does not fit the row type is dropped,
        // otherwise it would not compile.
        if constexpr (requires { row->IndexOfList; }) {
            indexes.push_back(row->IndexOfList);
        } else {
            indexes.push_back(row.IndexOfList);
        }
    }
    return indexes;
}

// Comparing with 0 to count - 1 proves three things in one go: the rows are sorted, no index is
// missing and none appears twice.
std::vector<int32_t> Range(int32_t count) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < count; ++i) values.push_back(i);
    return values;
}

TEST_F(TableLoaderTest, FixtureRowsEndSortedAndSplitByTableType) {
    Load(FixtureDump());
    EXPECT_EQ(Indexes(tables.items.equip_list), Range(24));
    EXPECT_EQ(Indexes(tables.items.buffs), Range(3));
    EXPECT_EQ(Indexes(tables.items.shopcards), Range(14));
    EXPECT_EQ(Indexes(tables.etc.list), Range(3));
    EXPECT_EQ(Indexes(tables.dungeons.table), Range(3));
    EXPECT_EQ(Indexes(tables.dungeons.list_Boss), Range(2));
    EXPECT_EQ(Indexes(tables.items.pets), (std::vector<int32_t>{13, 14, 16, 17, 18}));
    EXPECT_EQ(Indexes(tables.items.cloths), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(Indexes(tables.items.legends), (std::vector<int32_t>{1, 19}));
    EXPECT_EQ(Indexes(tables.items.relics), (std::vector<int32_t>{2, 15}));
    // The normal rows are what is left of the 24 once 5 pets, 2 cloths, 2 legends and 2 relics are
    // taken away, so a row cannot be lost or counted in two kinds without upsetting the sum.
    EXPECT_EQ(tables.items.nomrals.size(), 24u - 5 - 2 - 2 - 2);
    // A kind list holds the very rows of equip_list.
    EXPECT_EQ(tables.items.pets[0].get(), tables.items.equip_list[13].get());
    EXPECT_EQ(tables.items.relics[0].get(), tables.items.equip_list[2].get());
    EXPECT_EQ(tables.attendance.size(), 2u);
    EXPECT_EQ(tables.attendance[1].list.size(), 14u);
}

TEST_F(TableLoaderTest, RowsKeepTheirFieldsAndKindFields) {
    Load(FixtureDump());
    // The pet list is typed by kind, so fields that belong to pets can be read without a cast. Its
    // first entry is the row with index 13.
    const auto& pet = tables.items.pets[0];
    EXPECT_EQ(pet->ratio_Attack, 0.5f);
    EXPECT_EQ(pet->Enhance_PriceType, PriceType::Dia);
    ASSERT_EQ(pet->List_ability.size(), 2u);
    EXPECT_EQ(pet->List_ability[1].operation, OperationType::Rate);
    EXPECT_EQ(pet->List_ability[1].Level_Per_Status, 0.5f);
    EXPECT_EQ(tables.items.cloths[0]->clothStringData, "skin_21");
    EXPECT_EQ(tables.items.buffs[2].remainTime_max, 60.0f);
    // Row 6 of the fixture has no "grade" key: it keeps a new row's value.
    EXPECT_EQ(tables.items.equip_list[6]->grade, EquipGrade::normal);
    EXPECT_EQ(tables.items.equip_list[7]->grade, EquipGrade::rare);
}

TEST_F(TableLoaderTest, RowNameIsTableIdAndSafeObjectName) {
    Load(FixtureDump());
    // The name is built from the TableID in brackets and the cleaned object name. Enemy drops are
    // matched against this full name, so changing the pattern breaks those links.
    EXPECT_EQ(tables.items.equip_list[0]->name, "[EQ_000]_Red_Apple_v2");
    EXPECT_EQ(tables.dungeons.list_Enemy[0].name, "[EN_0]_enemy_EN_0");
    // Each space or dot becomes one underscore and runs are not shortened, so two spaces give two
    // underscores.
    EXPECT_EQ(TableLoader::SafeName("a b.c  d..e"), "a_b_c__d__e");
    EXPECT_EQ(TableLoader::SafeName(""), "");
}

TEST_F(TableLoaderTest, DropsAndGiftsResolveAgainstEquipment) {
    Load(FixtureDump());
    const auto& equip = tables.items.equip_list;
    // Enemy drops match the row name; a bare TableID matches nothing.
    EXPECT_EQ(tables.dungeons.list_Boss[0].DropItem.get(), equip[0].get());
    EXPECT_EQ(tables.dungeons.list_Boss[1].DropItem, nullptr);
    // Dungeon drops match the TableID; an empty id or a pet row gives no drop.
    EXPECT_EQ(tables.dungeons.table[0].DropItem_01.get(), equip[1].get());
    // These fields may be empty after a good load, so code that hands out drops has to test them
    // first.
    EXPECT_EQ(tables.dungeons.table[0].DropItem_02, nullptr);
    EXPECT_EQ(tables.dungeons.table[1].DropItem_01, nullptr);
    EXPECT_EQ(tables.dungeons.table[1].DropItem_02.get(), equip[2].get());
    // A gift that names no row leaves an empty entry in its place.
    const ShopCard& card = tables.items.shopcards[0];
    // The size is checked before the entries because an unknown gift keeps its place; dropping it
    // would shift the third gift to second.
    ASSERT_EQ(card.GiftsList.size(), 3u);
    EXPECT_EQ(card.GiftsList[0].get(), equip[1].get());
    EXPECT_EQ(card.GiftsList[1], nullptr);
    EXPECT_EQ(card.GiftsList[2].get(), equip[21].get());
}

TEST_F(TableLoaderTest, PicturesFollowEachRowKindsRule) {
    Load(FixtureDump());
    // Equipment and enemies with no sprite name show none; potions, cards and achievements
    // always get one (the registry draws its placeholder for an empty name).
    EXPECT_EQ(tables.items.equip_list[0]->spt, "Equip_0");
    EXPECT_FALSE(tables.items.equip_list[3]->spt.has_value());
    EXPECT_FALSE(tables.dungeons.list_Enemy[1].spt.has_value());
    EXPECT_EQ(tables.items.buffs[2].spt, "");
    EXPECT_EQ(tables.etc.list[1].spt, "");
    EXPECT_EQ(tables.attendance[0].spt, "Attend_0");
    EXPECT_FALSE(tables.attendance[1].spt.has_value());
}

TEST_F(TableLoaderTest, AchievementSectionsAreBuiltWithTheirTexts) {
    // The third argument looks up texts by key. This one marks what it returns, so the check on
    // Infomation proves that the lookup was used.
    auto status = TableLoader::LoadDump(FixtureDump(), tables.Targets(),
                                        [](const std::string& key) { return "text of " + key; });
    ASSERT_TRUE(status.Ok()) << status.Error();
    const Achievement& row = tables.etc.list[0];
    ASSERT_EQ(row.sheet.size(), 3u);
    EXPECT_EQ(row.sheet[2].Index, 2);
    // Values grow with the section index: the price starts at 5 and rises by 2 per section, so
    // section 2 costs 9. It covers 20 to 30, and the number in its text, 21, is one above that
    // minimum.
    EXPECT_EQ(row.sheet[2].Price, 5 + 2 * 2);
    EXPECT_EQ(row.sheet[2].min, 20);
    EXPECT_EQ(row.sheet[2].max, 30);
    EXPECT_EQ(row.sheet[2].type, PriceType::Dia);
    EXPECT_EQ(row.sheet[2].Infomation, "text of Reach 21 (21)");
}

TEST_F(TableLoaderTest, LoadingTwiceKeepsOnlyTheSecondLoadsRows) {
    Load(FixtureDump());
    Json dump = FixtureDump();
    // The changed MaxLevel tells the second load's rows from the first. Without clearing, the list
    // would hold 48 rows.
    for (auto& row : dump["EQUIP_ITEM"]) row["MaxLevel"] = 7;
    Load(dump);
    EXPECT_EQ(tables.items.equip_list.size(), 24u);
    EXPECT_EQ(tables.items.pets.size(), 5u);
    EXPECT_EQ(tables.items.equip_list[0]->MaxLevel, 7);
}

// Returns a reference into the dump, so an assignment to the result changes the dump itself. Rows
// are searched by IndexOfList because the arrays are shuffled, and a missing row throws so that a
// case cannot go on without its change.
Json::reference Row(Json& dump, const char* table, int32_t indexOfList) {
    for (auto& row : dump[table]) {
        if (row["IndexOfList"] == indexOfList) return row;
    }
    throw std::out_of_range("no such fixture row");
}

// One way to spoil the good fixture. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct BrokenDump {
    const char* name;
    std::function<void(Json&)> breakIt;
    // Each part must occur somewhere in the error, in no fixed order, which leaves the rest of the
    // wording free.
    std::vector<const char*> errorParts;
};

// GoogleTest finds this overload by the parameter's type and prints the name in its output in
// place of the raw bytes of the struct.
void PrintTo(const BrokenDump& broken, std::ostream* out) {
    *out << broken.name;
}

class TableLoaderBrokenDumpTest : public testing::TestWithParam<BrokenDump> {};

TEST_P(TableLoaderBrokenDumpTest, FailsWholeNamingTableRowAndField) {
    LoadedTables tables;
    // The holders are filled by a good load first. Had they started empty, the counts at the end
    // could not tell a load that changed nothing from one that wiped the lists.
    ASSERT_TRUE(TableLoader::LoadDump(FixtureDump(), tables.Targets()).Ok());
    Json dump = FixtureDump();
    GetParam().breakIt(dump);

    auto status = TableLoader::LoadDump(dump, tables.Targets());
    ASSERT_FALSE(status.Ok());
    for (const char* part : GetParam().errorParts) {
        EXPECT_NE(status.Error().find(part), std::string::npos)
            << "'" << part << "' not in: " << status.Error();
    }
    // Nothing of the failed load reached the holders.
    EXPECT_EQ(tables.items.equip_list.size(), 24u);
    // The fault may lie in an early or a late table, so lists from several tables are counted.
    // Equal counts mean that neither a partial result nor a clearing got through.
    EXPECT_EQ(tables.items.pets.size(), 5u);
    EXPECT_EQ(tables.etc.list.size(), 3u);
    EXPECT_EQ(tables.attendance.size(), 2u);
}

// Positions in the errors are array positions; the fixture's arrays are shuffled, so the cases
// find their row by IndexOfList and check the table and field names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLoaderBrokenDumpTest,
    testing::Values(
        BrokenDump{"MemberMissing", [](Json& d) { d.erase("BUFF_LIST"); }, {"\"BUFF_LIST\" is missing"}},
        BrokenDump{"MemberNotArray", [](Json& d) { d["ATTEND"] = Json::object(); }, {"\"ATTEND\"", "array"}},
        BrokenDump{"DumpNotObject", [](Json& d) { d = Json::array(); }, {"table dump"}},
        BrokenDump{
            "RowNotObject", [](Json& d) { d["DUNGEON_LIST"][1] = 5; }, {"DUNGEON_LIST row 1", "JSON object"}},
        BrokenDump{"WrongType",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 4)["MaxLevel"] = "ten"; },
                   {"EQUIP_ITEM row", "\"MaxLevel\"", "expected an integer"}},
        BrokenDump{"WrongTypeInAbility",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 4)["List_ability"][1]["isLock"] = 1; },
                   {"EQUIP_ITEM row", "\"List_ability[1].isLock\""}},
        BrokenDump{"WrongTypeInAttendanceDay",
                   [](Json& d) { d["ATTEND"][1]["list"][3]["GiftAction"] = 3; },
                   {"ATTEND row 1", "\"list[3].GiftAction\""}},
        BrokenDump{"TabletypeMissing",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 9).erase("Tabletype"); },
                   {"EQUIP_ITEM row", "\"Tabletype\": missing"}},
        BrokenDump{"StatusOutOfRange",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 9)["List_ability"][0]["status"] = 6; },
                   {"\"List_ability[0].status\"", "outside 0..5"}},
        BrokenDump{"SoundTargetEndMarker",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 9)["SoundTarget"] = 28; },
                   {"\"SoundTarget\"", "outside 0..27"}},
        BrokenDump{"EnemyTypeNegative",
                   [](Json& d) { d["ENEMY_NORMAL"][0]["enemyType"] = -1; },
                   {"ENEMY_NORMAL row 0", "\"enemyType\""}},
        BrokenDump{"ProductIdOutOfRange",
                   [](Json& d) { Row(d, "SHOPCARD_LIST", 3)["productID"] = 15; },
                   {"SHOPCARD_LIST row", "\"productID\"", "outside 0..14"}},
        BrokenDump{"StoreCardWithoutProduct",
                   [](Json& d) { Row(d, "SHOPCARD_LIST", 9)["productID"] = 14; },
                   {"SHOPCARD_LIST row with IndexOfList 9", "\"productID\"", "store"}},
        BrokenDump{"AchTypeEndMarker",
                   [](Json& d) { Row(d, "ACHIEVEMENT_LIST", 0)["type"] = 9; },
                   {"ACHIEVEMENT_LIST row", "\"type\""}},
        BrokenDump{"DuplicateIndexOfList",
                   [](Json& d) { d["BUFF_LIST"][2]["IndexOfList"] = d["BUFF_LIST"][0]["IndexOfList"]; },
                   {"BUFF_LIST row [", "\"IndexOfList\"", "is also used by row ["}},
        BrokenDump{"IndexOfListGap",
                   [](Json& d) { Row(d, "DUNGEON_LIST", 2)["IndexOfList"] = 3; },
                   {"DUNGEON_LIST row", "\"IndexOfList\"", "value 3 is outside 0..2"}},
        BrokenDump{"ObjectNameIsPreferenceKey",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 5)["objectName"] = "LoginType"; },
                   {"EQUIP_ITEM row", "\"objectName\"", "\"LoginType\""}},
        BrokenDump{"ObjectNameIsBackupKey",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 5)["objectName"] = "G1_COUNT"; },
                   {"EQUIP_ITEM row", "\"objectName\""}},
        BrokenDump{"NamedPetRowNotPet",
                   [](Json& d) { Row(d, "EQUIP_ITEM", 13)["Tabletype"] = 0; },
                   {"EQUIP_ITEM row with IndexOfList 13", "\"Tabletype\"", "pet"}},
        BrokenDump{"NamedRowMissing",
                   [](Json& d) {
                       // The reference makes the erase act on the dump. The size is read again on
                       // each turn, so the loop stays in bounds after the erase. It skips the row
                       // that moves into the gap, which does no harm because index 23 occurs once.
                       auto& rows = d["EQUIP_ITEM"];
                       for (size_t i = 0; i < rows.size(); ++i) {
                           if (rows[i]["IndexOfList"] == 23) rows.erase(i);
                       }
                   },
                   {"EQUIP_ITEM: no row with IndexOfList 23"}},
        BrokenDump{
            "TooFewPotions", [](Json& d) { d["BUFF_LIST"].erase(static_cast<size_t>(0)); }, {"BUFF_LIST"}},
        BrokenDump{"NoAchievementSections",
                   [](Json& d) { d["ACHIEVEMENT_LIST"][0]["sheet_Index_Max"] = 0; },
                   {"ACHIEVEMENT_LIST row", "\"sheet_Index_Max\""}},
        BrokenDump{"NoStageBoss", [](Json& d) { d["ENEMY_STAGEBOSS"] = Json::array(); }, {"ENEMY_STAGEBOSS"}},
        BrokenDump{"NoAchievements",
                   [](Json& d) { d["ACHIEVEMENT_LIST"] = Json::array(); },
                   {"ACHIEVEMENT_LIST: 0 rows", "entry check"}}),
    [](const testing::TestParamInfo<BrokenDump>& param) { return param.param.name; });

// Content the game copes without: such a dump loads as it is.
struct SparseDump {
    const char* name;
    // The change has to leave a dump that still passes the checks, for example with indexes
    // running from 0 without a gap.
    std::function<void(Json&)> change;
    // Runs after a successful load and sees the lists as const, so it can look but not alter.
    std::function<void(const LoadedTables&)> expect;
};

void PrintTo(const SparseDump& sparse, std::ostream* out) {
    *out << sparse.name;
}

class TableLoaderSparseDumpTest : public testing::TestWithParam<SparseDump> {};

TEST_P(TableLoaderSparseDumpTest, Loads) {
    Json dump = FixtureDump();
    GetParam().change(dump);
    LoadedTables tables;
    auto status = TableLoader::LoadDump(dump, tables.Targets());
    // The error is printed on failure, as it names the table and field that a changed check has
    // started to refuse.
    ASSERT_TRUE(status.Ok()) << status.Error();
    GetParam().expect(tables);
}

// Works on a copy, so the row used as a pattern keeps its own number and can be used again.
Json Numbered(const Json& row, int32_t indexOfList) {
    Json copy = row;
    copy["IndexOfList"] = indexOfList;
    return copy;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableLoaderSparseDumpTest,
    testing::Values(
        SparseDump{"TwelveAchievements",
                   [](Json& d) {
                       // The fixture has achievements 0 to 2, so 3 to 11 bring it to 12. The new
                       // numbers continue without a gap, since repeated or skipped indexes are
                       // refused. Numbered returns a separate value, so growing the array does not
                       // disturb the row being added.
                       for (int32_t i = 3; i < 12; ++i) d["ACHIEVEMENT_LIST"].push_back(Numbered(d["ACHIEVEMENT_LIST"][0], i));
                   },
                   [](const LoadedTables& loaded) { EXPECT_EQ(loaded.etc.list.size(), 12u); }},
        SparseDump{"OneAchievement",
                   [](Json& d) {
                       Json one = Json::array();
                       // Row 0 is the one to keep: with a single row left, the allowed range of
                       // indexes is just 0. It is copied into the new array before the old one is
                       // replaced.
                       one.push_back(Row(d, "ACHIEVEMENT_LIST", 0));
                       d["ACHIEVEMENT_LIST"] = one;
                   },
                   [](const LoadedTables& loaded) { EXPECT_EQ(loaded.etc.list.size(), 1u); }},
        SparseDump{"NoAttendance", [](Json& d) { d["ATTEND"] = Json::array(); },
                   [](const LoadedTables& loaded) { EXPECT_TRUE(loaded.attendance.empty()); }},
        SparseDump{"OneAttendanceCycleOfFiveDays",
                   [](Json& d) {
                       // The second cycle is removed before the reference to the first one's days
                       // is taken, because changing an array can invalidate references into it.
                       d["ATTEND"].erase(static_cast<size_t>(1));
                       Json& days = d["ATTEND"][0]["list"];
                       // Cuts everything from the sixth day on, leaving days 0 to 4.
                       days.erase(days.begin() + 5, days.end());
                   },
                   [](const LoadedTables& loaded) {
                       ASSERT_EQ(loaded.attendance.size(), 1u);
                       EXPECT_EQ(loaded.attendance[0].list.size(), 5u);
                   }},
        SparseDump{"ThreeAttendanceCycles", [](Json& d) { d["ATTEND"].push_back(d["ATTEND"][1]); },
                   [](const LoadedTables& loaded) { EXPECT_EQ(loaded.attendance.size(), 3u); }},
        SparseDump{"OneDungeon",
                   [](Json& d) {
                       Json one = Json::array();
                       // As with the single achievement, index 0 is kept so that the numbering
                       // still starts where it must.
                       one.push_back(Row(d, "DUNGEON_LIST", 0));
                       d["DUNGEON_LIST"] = one;
                   },
                   [](const LoadedTables& loaded) { EXPECT_EQ(loaded.dungeons.table.size(), 1u); }},
        SparseDump{"NoDungeons", [](Json& d) { d["DUNGEON_LIST"] = Json::array(); },
                   [](const LoadedTables& loaded) { EXPECT_TRUE(loaded.dungeons.table.empty()); }},
        SparseDump{"ProductWithoutCard",
                   [](Json& d) {
                       for (auto& card : d["SHOPCARD_LIST"]) {
                           // The card moves to another product and is not removed, so the count
                           // stays 14 while product 5 has no card. Two cards with the same product
                           // are accepted as well.
                           if (card["productID"] == 5) card["productID"] = 6;
                       }
                   },
                   [](const LoadedTables& loaded) { EXPECT_EQ(loaded.items.shopcards.size(), 14u); }},
        SparseDump{"NoShopCards", [](Json& d) { d["SHOPCARD_LIST"] = Json::array(); },
                   [](const LoadedTables& loaded) { EXPECT_TRUE(loaded.items.shopcards.empty()); }}),
    [](const testing::TestParamInfo<SparseDump>& param) { return param.param.name; });

// ---------------------------------------------------------------- one table at a time

Json BuffRow(int32_t indexOfList) {
    // A minimal row: fields left out keep a new row's values, so a case states just what it is
    // about.
    return Json{{"IndexOfList", indexOfList}, {"TableID", "B" + std::to_string(indexOfList)}};
}

// A null type leaves the key out altogether, which is how a case asks for a missing Tabletype. The
// argument is JSON so that a case can also pass a string of the wrong type.
Json EquipRow(int32_t indexOfList, Json tableType) {
    Json row{{"IndexOfList", indexOfList}, {"TableID", "E" + std::to_string(indexOfList)}};
    if (!tableType.is_null()) row["Tabletype"] = tableType;
    return row;
}

struct BadElement {
    const char* name;
    // Holds the rows themselves, without the surrounding dump, because the loaders for a single
    // table take the array directly.
    Json array;
    std::vector<int32_t> rowsKept;  // IndexOfList of the rows left, in list order
    std::vector<const char*> errorParts;
};

void PrintTo(const BadElement& bad, std::ostream* out) {
    *out << bad.name;
}

class TableLoaderBadElementTest : public testing::TestWithParam<BadElement> {};

// The rows before a bad element stay as they came (unsorted); the error names the element.
TEST_P(TableLoaderBadElementTest, KeepsTheRowsBeforeIt) {
    LoadedTables tables;
    const BadElement& c = GetParam();
    // The case name chooses the loader: a name that starts with Equip goes to LoadEquipment,
    // others go to LoadBuffs. A new equipment case with a different name would be read as buffs.
    const bool equipment = std::string(c.name).starts_with("Equip");
    auto status = equipment ? TableLoader::LoadEquipment(c.array, tables.Targets())
                            : TableLoader::LoadBuffs(c.array, tables.Targets());
    ASSERT_FALSE(status.Ok());
    for (const char* part : c.errorParts) {
        EXPECT_NE(status.Error().find(part), std::string::npos) << "'" << part << "' not in: " << status.Error();
    }
    if (equipment) {
        // Order matters in this comparison. For input 3, 1, a broken row and 2, the list must be
        // 3, 1: the row after the fault is not read, and sorting has not taken place.
        EXPECT_EQ(Indexes(tables.items.equip_list), c.rowsKept);
    } else {
        EXPECT_EQ(Indexes(tables.items.buffs), c.rowsKept);
    }
}

// Errors count positions in the array, not IndexOfList: the equipment row without a type has index
// 0 but is reported as row 2. A row that fails at a later field, such as MaxLevel after a good
// Tabletype, is left out whole and not kept half filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLoaderBadElementTest,
    testing::Values(
        BadElement{"BuffNotAnObject", Json::array({BuffRow(2), BuffRow(0), 7, BuffRow(1)}), {2, 0},
                   {"BUFF_LIST row 2", "JSON object"}},
        BadElement{"BuffWrongType",
                   Json::array({BuffRow(1), Json{{"IndexOfList", 0}, {"remainTime_max", "long"}}}), {1},
                   {"BUFF_LIST row 1", "\"remainTime_max\""}},
        BadElement{"BuffFirstElement", Json::array({"x", BuffRow(0)}), {}, {"BUFF_LIST row 0"}},
        BadElement{"EquipTabletypeMissing",
                   Json::array({EquipRow(3, 0), EquipRow(1, 4), EquipRow(0, nullptr), EquipRow(2, 0)}), {3, 1},
                   {"EQUIP_ITEM row 2", "\"Tabletype\": missing"}},
        BadElement{"EquipTabletypeNotInteger",
                   Json::array({EquipRow(1, 3), EquipRow(0, "pet")}), {1},
                   {"EQUIP_ITEM row 1", "\"Tabletype\"", "integer"}},
        BadElement{"EquipBadFieldAfterTabletype",
                   Json::array({EquipRow(1, 1), Json{{"IndexOfList", 0}, {"Tabletype", 2}, {"MaxLevel", true}}}),
                   {1}, {"EQUIP_ITEM row 1", "\"MaxLevel\""}},
        BadElement{"EquipNotAnArray", Json{{"IndexOfList", 0}}, {}, {"\"EQUIP_ITEM\"", "array"}}),
    [](const testing::TestParamInfo<BadElement>& param) { return param.param.name; });

TEST(TableLoaderEquipmentTest, TabletypeOutsideTheFiveKindsIsSkippedAndLogged) {
    LoadedTables tables;
    engine::LogCapture log;
    // Positions 1 and 3 carry the types 5 and -1, one past each end of the range. An unknown
    // number is skipped with a warning, unlike a missing or mistyped Tabletype, which fails the
    // load.
    const Json array =
        Json::array({EquipRow(2, 4), EquipRow(9, 5), EquipRow(0, 0), EquipRow(8, -1), EquipRow(1, 3)});
    auto status = TableLoader::LoadEquipment(array, tables.Targets());
    ASSERT_TRUE(status.Ok()) << status.Error();
    // The remaining indexes are 0, 1 and 2 without a gap. They arrived as 2, 0, 1, so this also
    // shows that sorting still happens after rows were skipped.
    EXPECT_EQ(Indexes(tables.items.equip_list), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Indexes(tables.items.nomrals), (std::vector<int32_t>{0}));
    EXPECT_EQ(Indexes(tables.items.cloths), (std::vector<int32_t>{1}));
    EXPECT_EQ(Indexes(tables.items.pets), (std::vector<int32_t>{2}));
    EXPECT_TRUE(tables.items.legends.empty());
    EXPECT_TRUE(tables.items.relics.empty());
    // The log must be captured from before the load, and its texts give the array position 1, not
    // the row's IndexOfList, which is 9.
    EXPECT_TRUE(log.Contains("EQUIP_ITEM row 1: Tabletype 5 is outside 0..4", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("EQUIP_ITEM row 3: Tabletype -1 is outside 0..4", engine::LogLevel::Warning));
}

// LoadTables writes straight into the holders, so after a failure they are partly filled:
// equipment, achievements and bosses are there, shop cards and attendance are not. A caller that
// needs the old rows kept must use LoadDump.
TEST(TableLoaderTablesTest, AFailingTableStopsTheLoadAndKeepsTheTablesBeforeIt) {
    LoadedTables tables;
    Json dump = FixtureDump();
    // Position 1 is broken, not 0, so that one good dungeon row comes before it and the partial
    // list can be seen.
    dump["DUNGEON_LIST"][1] = "broken";
    auto status = TableLoader::LoadTables(dump, tables.Targets());
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find("DUNGEON_LIST row 1"), std::string::npos) << status.Error();
    EXPECT_EQ(tables.items.equip_list.size(), 24u);
    EXPECT_EQ(tables.etc.list.size(), 3u);
    EXPECT_EQ(tables.dungeons.list_Boss.size(), 2u);
    EXPECT_EQ(tables.dungeons.table.size(), 1u);  // the element before the broken one
    EXPECT_TRUE(tables.items.shopcards.empty());  // never reached
    EXPECT_TRUE(tables.attendance.empty());
}

TEST(TableLoaderTextTest, RejectsTextThatIsNotJson) {
    LoadedTables tables;
    // The text stops in the middle of an array. The fault must come back as a failed status that
    // names the dump, not as an exception, which would end this test.
    auto status = TableLoader::LoadDumpText("{\"EQUIP_ITEM\": [", tables.Targets());
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find("table dump"), std::string::npos) << status.Error();
}

TEST(GameTablesTest, DataTablesLoadAndPassEveryCheck) {
    LoadedTables tables;
    // Uses the game's own data in place of the fixture, so an edit that breaks a link or an index
    // fails here.
    auto status = TableLoader::LoadDumpText(ReadSourceFile("data/tables.json"), tables.Targets());
    ASSERT_TRUE(status.Ok()) << status.Error();
    // At least 24 rows are needed because the loader insists on certain rows by number, up to
    // index 23. More are welcome, so the check is a lower bound.
    EXPECT_GE(tables.items.equip_list.size(), 24u);
    // The loader would accept other numbers of attendance cycles, as the sparse cases show, so
    // this pins the data and not a rule of the loader.
    EXPECT_EQ(tables.attendance.size(), 2u);
}

}  // namespace
