/*
 * Checks the JSON form of the save record in both directions. PlayerSaveJson writes through ToJson
 * and ToText and reads through FromJson and FromText; the tests hold each pair to the same result,
 * byte for byte when writing and down to the error text when reading. FullRecord supplies a record
 * with no default values, and RecordedRecords adds a new one, a long one and one with odd bytes
 * and floats. The remaining tests cover refusals, fallbacks for absent or null fields, and the
 * money amount that is rebuilt from its text.
 */
#include "state/player_save_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "platform/json.h"

namespace {

using Json = PlayerSaveJson::Json;

// The exact order in which keys are written. A new field needs its entry at the matching place
// here, and the count of 76 in the test below changes with it. money has no key; moneyStr stands
// in for it.
const std::vector<std::string> kKeysInOrder = {"UserID",
                                               "UserAESID",
                                               "SYSTEM",
                                               "LocalCode",
                                               "isFirstStart",
                                               "Log",
                                               "GetGold",
                                               "SpentGold",
                                               "GetDia",
                                               "SpentDia",
                                               "GetSoul",
                                               "SpentSoul",
                                               "moneyStr",
                                               "gold",
                                               "dia",
                                               "dmg_ATK_default",
                                               "dmg_ATK_equip",
                                               "dmg_ATK_last",
                                               "dmg_ATK_Critical",
                                               "version",
                                               "isTutorial",
                                               "mySettingData",
                                               "stage",
                                               "DailyReset_DateTime",
                                               "dr_freeEntrance_dungeon",
                                               "dr_dailyGift",
                                               "dr_dailyVideoCount",
                                               "dr_dailyVideoLastWatchTime",
                                               "dr_dailyRebirthCount",
                                               "dr_dailyRebirthTime",
                                               "dr_goodgealtoday",
                                               "dr_combatpackage",
                                               "dr_rebirthpackage",
                                               "one_firstPurchase",
                                               "one_gooddealpackage",
                                               "one_magiccloth",
                                               "one_fastgrowth",
                                               "one_autocombat",
                                               "one_comandepackage",
                                               "dungeon_stage",
                                               "dungeon_CheckList",
                                               "BackGroundIndex",
                                               "count_relics",
                                               "ATK_rate",
                                               "ATK_cri",
                                               "ATK_crid",
                                               "Level_dmg",
                                               "Level_rate",
                                               "Level_cri",
                                               "Level_crid",
                                               "Level_totalD",
                                               "Bonus_Equip_Ability_point",
                                               "Bonus_Equip_Ability_rate",
                                               "BuffArray",
                                               "EquipArray",
                                               "EquipCloth",
                                               "AchArray",
                                               "AchRecord",
                                               "AchUnitRecord",
                                               "remain_potion",
                                               "soul",
                                               "List_activePet",
                                               "isUnrank",
                                               "medal",
                                               "PlayTime",
                                               "HigherStage",
                                               "StackStage",
                                               "DungeonClearCount",
                                               "KillEnemyCount",
                                               "EquipPoint",
                                               "WB_LEVEL",
                                               "WB_FREE_ENTER",
                                               "WB_NOW_HP",
                                               "WB_DMG_STACK",
                                               "WB_CLEAR_STACK",
                                               "WB_HIGHLEVEL_STACK"};

// A record with a value in every field that differs from a new record's.
PlayerSaveData FullRecord() {
    PlayerSaveData r;
    r.UserID = "G123";
    r.UserAESID = "aes+/=";
    r.SYSTEM = "device-1";
    r.LocalCode = "KR";
    r.isFirstStart = false;
    // One line needs its quotes escaped, the other holds multi-byte characters.
    r.Log = {"login \"Guest\"", "한국어 줄"};
    r.GetGold = "123456789012345678901234567890";
    r.SpentGold = "42";
    r.GetDia = 7;
    r.SpentDia = -8;
    // The two ends of the 32-bit range catch a reader that is off by one at a limit.
    r.GetSoul = std::numeric_limits<int32_t>::max();
    r.SpentSoul = std::numeric_limits<int32_t>::min();
    r.moneyStr = "1000000000000000000000000000000";
    // Must be the same number as moneyStr: money isn't written, and the reader rebuilds it from
    // that text, so the round trip would fail if the two differed.
    r.money = mpz_class("1000000000000000000000000000000");
    r.gold = std::numeric_limits<uint64_t>::max();
    r.dia = 55;
    r.dmg_ATK_default = 1;
    r.dmg_ATK_equip = 2;
    r.dmg_ATK_last = std::numeric_limits<uint64_t>::max() - 1;
    // This is 2^63, the first value that no longer fits a signed 64-bit integer, so it comes back
    // wrong if it passes through one.
    r.dmg_ATK_Critical = 9'223'372'036'854'775'808ULL;
    r.version = 99;
    r.isTutorial = true;
    r.mySettingData = {false, true};
    r.stage = 1234;
    r.DailyReset_DateTime = "01/02/2026 03:04:05";
    r.dr_freeEntrance_dungeon = {true, false, true};
    r.dr_dailyGift = false;
    r.dr_dailyVideoCount = 3;
    r.dr_dailyVideoLastWatchTime = "260102030405";
    r.dr_dailyRebirthCount = 29;
    r.dr_dailyRebirthTime = "01/02/2026 03:04:05";
    r.dr_goodgealtoday = false;
    r.dr_combatpackage = false;
    r.dr_rebirthpackage = false;
    r.one_firstPurchase = false;
    r.one_gooddealpackage = false;
    r.one_magiccloth = false;
    r.one_fastgrowth = false;
    r.one_autocombat = false;
    r.one_comandepackage = false;
    r.dungeon_stage = 2;
    r.dungeon_CheckList = {1, 0, 2};
    r.BackGroundIndex = 4;
    r.count_relics = 5;
    // 0.1 has no exact binary form and 1e30 needs an exponent, so these show whether a float
    // survives being written as decimal text.
    r.ATK_rate = 0.1f;
    r.ATK_cri = 12.345f;
    r.ATK_crid = 1e30f;
    r.Level_dmg = 10;
    r.Level_rate = 11;
    r.Level_cri = 12;
    r.Level_crid = 13;
    r.Level_totalD = 14;
    r.Bonus_Equip_Ability_point = {1.5f, 2, 3, 4, 5, -6.25f};
    r.Bonus_Equip_Ability_rate = {0.1f, 0, 0, 0, 0, 1e-7f};
    r.BuffArray = {12.5f, 0, 3.0f};
    r.EquipArray = {1, 0, 5, 100};
    r.EquipCloth = "skin_1_Pink dress";
    r.AchArray = {0, 1, 2};
    r.AchRecord = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Steps run from the lowest group up: {10, 1} is 1 * 1000 + 10 = 1010, which the short text
    // shows as "1.01a".
    Unit unit;
    unit.isNegative = true;
    unit.isZero = false;
    unit.UNITSTR = "1.01a";
    unit.step = {10, 1};
    r.AchUnitRecord = {unit, Unit{}};
    r.remain_potion = {3, 2, 1};
    r.soul = 77;
    r.List_activePet = {13, 14};
    r.isUnrank = false;
    r.medal = 3;
    r.PlayTime = 600;
    r.HigherStage = 2000;
    r.StackStage = 1999;
    r.DungeonClearCount = 8;
    r.KillEnemyCount = 123456;
    r.EquipPoint = 9;
    r.WB_LEVEL = 4;
    r.WB_FREE_ENTER = 1;
    r.WB_NOW_HP = "999";
    r.WB_DMG_STACK = "12345678901234567890";
    r.WB_CLEAR_STACK = 2;
    r.WB_HIGHLEVEL_STACK = 3;
    return r;
}

TEST(PlayerSaveJsonTest, WritesTheSeventySixKeysInDeclarationOrder) {
    const Json json = PlayerSaveJson::ToJson(PlayerSaveData{});
    std::vector<std::string> keys;
    // Iterating gives the keys in the order they were inserted, since this Json type doesn't sort
    // them; a sorted one could not match the list.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, kKeysInOrder);
    EXPECT_EQ(keys.size(), 76u);
    EXPECT_FALSE(json.contains("money"));
}

TEST(PlayerSaveJsonTest, RoundTripKeepsEveryField) {
    const PlayerSaveData original = FullRecord();
    const std::string text = PlayerSaveJson::ToText(original);
    auto parsed = PlayerSaveJson::FromText(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    // Writing the parsed record again gives the same text, so every field came back.
    EXPECT_EQ(PlayerSaveJson::ToText(parsed.Value()), text);
    const PlayerSaveData& back = parsed.Value();
    // Direct checks are still needed, because a field that both writer and reader forgot would
    // leave the two texts equal. 2^64 - 1 also shows that large integers don't pass through a
    // double, which can't hold it exactly.
    EXPECT_EQ(back.gold, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(back.dmg_ATK_Critical, 9'223'372'036'854'775'808ULL);
    EXPECT_EQ(back.money, original.money);
    EXPECT_EQ(back.ATK_rate, 0.1f);
    EXPECT_EQ(back.ATK_crid, 1e30f);
    EXPECT_EQ(back.Bonus_Equip_Ability_rate[5], 1e-7f);
    EXPECT_EQ(back.Log, original.Log);
    EXPECT_EQ(back.dr_freeEntrance_dungeon, original.dr_freeEntrance_dungeon);
    ASSERT_EQ(back.AchUnitRecord.size(), 2u);
    EXPECT_TRUE(back.AchUnitRecord[0].isNegative);
    EXPECT_EQ(back.AchUnitRecord[0].step, (std::vector<int32_t>{10, 1}));
    EXPECT_FALSE(back.mySettingData.isSFX);
}

TEST(PlayerSaveJsonTest, KeysInAnyOrderAreRead) {
    const Json inOrder = PlayerSaveJson::ToJson(FullRecord());
    Json reversed = Json::object();
    // Takes the underlying container, since it can be walked backwards with rbegin. Every key then
    // arrives in the opposite order, so a reader that expects declaration order would miss fields.
    const auto& members = inOrder.get_ref<const Json::object_t&>();
    for (auto it = members.rbegin(); it != members.rend(); ++it) reversed[it->first] = it->second;
    auto parsed = PlayerSaveJson::FromJson(reversed);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    // Writing puts the keys back in declaration order, so the result can be compared with the
    // untouched original.
    EXPECT_EQ(PlayerSaveJson::ToJson(parsed.Value()), inOrder);
}

TEST(PlayerSaveJsonTest, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
    PlayerSaveData record;
    // The byte 0xff never occurs in UTF-8. The JSON library's default dump throws on it, which
    // would cost the player the whole save; the writer puts U+FFFD there instead, the bytes ef bf
    // bd.
    record.Log = {"bad \xff byte"};
    std::string text;
    ASSERT_NO_THROW(text = PlayerSaveJson::ToText(record));
    auto parsed = PlayerSaveJson::FromText(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().Log, std::vector<std::string>{"bad \xef\xbf\xbd byte"});
}

TEST(PlayerSaveJsonTest, FloatsAreWrittenInTheirShortestForm) {
    PlayerSaveData record;
    record.ATK_rate = 0.1f;
    // As a double, 0.1f would print as 0.10000000149011612. The comma in the searched text makes
    // sure that no digits follow the 0.1.
    EXPECT_NE(PlayerSaveJson::ToText(record).find("\"ATK_rate\": 0.1,"), std::string::npos);
}

TEST(PlayerSaveJsonTest, NonFiniteFloatsAreWrittenAsZeroSoTheRecordStaysReadable) {
    engine::LogCapture log;
    PlayerSaveData record;
    // JSON has no notation for NaN or infinity. Only the bad number becomes 0: the 2.0 beside the
    // infinity keeps its value and place.
    record.ATK_cri = std::numeric_limits<float>::quiet_NaN();
    record.BuffArray = {std::numeric_limits<float>::infinity(), 2.0f};
    auto parsed = PlayerSaveJson::FromText(PlayerSaveJson::ToText(record));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().ATK_cri, 0.0f);
    EXPECT_EQ(parsed.Value().BuffArray, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_TRUE(log.Contains("\"BuffArray\" is not a finite number", engine::LogLevel::Error));
}

// One field of the full record to replace, the value to put there and a part of the error that
// must result. The same cases feed the parameterised test and the comparison of the two readers.
struct BadField {
    const char* key;
    Json value;
    const char* problem;
};

// GoogleTest finds this by its name and uses it to print a failing parameter; otherwise it would
// show the raw bytes of the struct.
void PrintTo(const BadField& bad, std::ostream* out) {
    *out << bad.key << " = " << bad.value.dump();
}

class PlayerSaveJsonBadFieldTest : public testing::TestWithParam<BadField> {};

TEST_P(PlayerSaveJsonBadFieldTest, FailsNamingTheField) {
    const BadField& bad = GetParam();
    // Starts from a valid record, so the replaced field is the only possible cause of the error.
    Json json = PlayerSaveJson::ToJson(FullRecord());
    json[bad.key] = bad.value;
    auto parsed = PlayerSaveJson::FromJson(json);
    ASSERT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.Error().find(bad.problem), std::string::npos) << parsed.Error();
    EXPECT_NE(parsed.Error().find("save record"), std::string::npos) << parsed.Error();
}

// Numbers sit just outside what the field can hold: 18446744073709551616 is 2^64, one above the
// largest gold, 2147483648 is one above the 32-bit limit, and 1e300 is far beyond a float. Nested
// cases expect the full path to the value, such as "EquipArray[1]" for the second element or
// "AchUnitRecord[0].step[0]". There is no conversion between types: "100" is not a number, and 1
// is not true.
const BadField kBadFields[] = {BadField{"UserID", 5, "field \"UserID\": expected a text"},
                    BadField{"isFirstStart", "true", "field \"isFirstStart\": expected true or false"},
                    BadField{"gold", -1, "field \"gold\""},
                    BadField{"gold", 18446744073709551616.0, "field \"gold\""},
                    BadField{"dmg_ATK_last", 1.5, "field \"dmg_ATK_last\""},
                    BadField{"dia", 2147483648ULL, "field \"dia\": integer 2147483648 is outside"},
                    BadField{"stage", 1.5, "field \"stage\": expected an integer"},
                    BadField{"ATK_rate", "100", "field \"ATK_rate\": expected a number"},
                    BadField{"ATK_rate", 1e300, "field \"ATK_rate\": number"},
                    BadField{"EquipArray", Json::object(), "field \"EquipArray\": expected an array"},
                    BadField{"EquipArray", Json::array({1, "2"}),
                             "field \"EquipArray[1]\": expected an integer"},
                    BadField{"dr_freeEntrance_dungeon", Json::array({true, 1}),
                             "field \"dr_freeEntrance_dungeon[1]\": expected true or false"},
                    BadField{"Bonus_Equip_Ability_point", Json::array({1, 2}),
                             "field \"Bonus_Equip_Ability_point\": expected 6 numbers"},
                    BadField{"mySettingData", 1, "field \"mySettingData\": expected a JSON object"},
                    BadField{"mySettingData", Json{{"isSFX", 0}}, "field \"mySettingData.isSFX\""},
                    BadField{"AchUnitRecord", Json::array({Json{{"step", Json::array({"a"})}}}),
                             "field \"AchUnitRecord[0].step[0]\""},
                    BadField{"Log", Json::array({1}), "field \"Log[0]\": expected a text"}};

INSTANTIATE_TEST_SUITE_P(WrongTypesAndRanges, PlayerSaveJsonBadFieldTest, testing::ValuesIn(kBadFields));

TEST(PlayerSaveJsonTest, RejectsTextThatIsNotARecord) {
    // The third text is valid JSON but an array, so it passes the parser and has to be refused by
    // the check for an object.
    for (const char* text : {"", "not json", "[1,2]", "{\"UserID\": }"}) {
        auto parsed = PlayerSaveJson::FromText(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_NE(parsed.Error().find("save record"), std::string::npos) << parsed.Error();
    }
}

TEST(PlayerSaveJsonTest, MissingKeysKeepNewRecordValuesAndAreReported) {
    engine::LogCapture log;
    // Three of the 76 keys are present. The other 73 must not fail the load, which lets a record
    // that lacks newer fields still be read.
    auto parsed = PlayerSaveJson::FromText(R"({"UserID": "G1", "moneyStr": "15", "stage": 40})");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().UserID, "G1");
    EXPECT_EQ(parsed.Value().stage, 40);
    EXPECT_EQ(parsed.Value().money, 15);
    EXPECT_EQ(parsed.Value().WB_NOW_HP, PlayerSaveData::kCreatedWorldBossHp);
    EXPECT_EQ(parsed.Value().dr_freeEntrance_dungeon.size(), 13u);
    // This is the last key in declaration order, so the warning has to reach the end of the list.
    EXPECT_TRUE(log.Contains("WB_HIGHLEVEL_STACK", engine::LogLevel::Warning));
}

TEST(PlayerSaveJsonTest, NullTextsAndListsReadAsEmpty) {
    Json json = PlayerSaveJson::ToJson(FullRecord());
    // Null is accepted for a text or a list and empties it. That differs from an absent key, which
    // keeps the new record's value.
    json["UserID"] = nullptr;
    json["dungeon_CheckList"] = nullptr;
    json["AchUnitRecord"] = nullptr;
    auto parsed = PlayerSaveJson::FromJson(json);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().UserID, "");
    EXPECT_TRUE(parsed.Value().dungeon_CheckList.empty());
    EXPECT_TRUE(parsed.Value().AchUnitRecord.empty());
}

TEST(PlayerSaveJsonTest, MoneyComesFromMoneyStr) {
    struct Case {
        const char* moneyStr;
        const char* money;
        bool logsError;
    };
    // Anything but a plain number gives 0 and an error in the log, yet the load succeeds. "1 2"
    // and " 5" are included because GMP itself skips white space and would read them as 12 and 5.
    for (const Case& c : {Case{"123456789012345678901234567890", "123456789012345678901234567890", false},
                          Case{"0", "0", false}, Case{"", "0", true}, Case{"12a", "0", true},
                          Case{"1 2", "0", true}, Case{"-", "0", true}, Case{" 5", "0", true}}) {
        // A capture per case, so an error logged for one text doesn't count for the next.
        engine::LogCapture log;
        Json json = PlayerSaveJson::ToJson(FullRecord());
        json["moneyStr"] = c.moneyStr;
        auto parsed = PlayerSaveJson::FromJson(json);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(parsed.Value().money, mpz_class(c.money)) << c.moneyStr;
        // The text is kept as it was read, even when no number could be made from it.
        EXPECT_EQ(parsed.Value().moneyStr, c.moneyStr);
        EXPECT_EQ(log.Contains("moneyStr", engine::LogLevel::Error), c.logsError) << c.moneyStr;
        EXPECT_EQ(parsed.Value().stage, 1234) << "the rest of the record stays intact";
    }
}

// Records as the game writes them, with the odd values a record may hold.
std::vector<std::pair<const char*, PlayerSaveData>> RecordedRecords() {
    std::vector<std::pair<const char*, PlayerSaveData>> records = {{"new", PlayerSaveData{}}, {"full", FullRecord()}};
    PlayerSaveData played = FullRecord();
    // Adds twenty lines to the log list, so a record with a long list is compared too.
    for (int i = 0; i < 20; ++i) {
        played.Log.push_back("[12/30/2026 05:00:00]ProcessPurchase: PASS. Product:item_" + std::to_string(i));
    }
    records.emplace_back("20 purchase lines", played);
    PlayerSaveData odd = FullRecord();
    // 0xff is never valid, and e2 82 are the first two bytes of a three-byte character whose last
    // byte is absent.
    odd.UserID = "bad \xff byte, cut \xe2\x82";
    // The length is passed because the text contains a zero byte; without it the string would end
    // after "nul ". Recount the 48 when the text changes.
    odd.SYSTEM = std::string("nul \0 tab \t newline \n quote \" backslash \\ bell \x07", 48);
    // The first sequence is a valid four-byte character. ed a0 80 encodes U+D800, a surrogate,
    // which UTF-8 doesn't allow.
    odd.LocalCode = "emoji \xf0\x9f\x98\x80 and \xed\xa0\x80";
    odd.ATK_cri = std::numeric_limits<float>::quiet_NaN();
    odd.ATK_crid = -std::numeric_limits<float>::infinity();
    // Covers the float formats that are easy to get wrong: a negative zero, the smallest and
    // largest magnitudes, a small value with an exponent, and 123456789, which a float can only
    // hold as 123456792.
    odd.BuffArray = {std::numeric_limits<float>::infinity(), -0.0f, std::numeric_limits<float>::denorm_min(),
                     std::numeric_limits<float>::max(), 1e-5f, 123456789.0f};
    // Empty lists take their own path in indented output, since they are written as [] without
    // line breaks.
    odd.Log.clear();
    odd.EquipArray.clear();
    odd.AchUnitRecord.clear();
    odd.gold = 0;
    records.emplace_back("odd values", odd);
    return records;
}

TEST(PlayerSaveJsonTest, TextIsTheJsonLibrarysTextByteForByte) {
    engine::LogCapture quiet;
    for (const auto& [name, record] : RecordedRecords()) {
        // ToText must equal the library's dump of the ToJson tree with an indent of 4. Any change
        // to a field, an escape or the spacing therefore has to show up on both sides.
        EXPECT_EQ(PlayerSaveJson::ToText(record), platform::DumpJson(PlayerSaveJson::ToJson(record), 4)) << name;
    }
}

// Every byte below 0x80 alone and inside UTF-8 text, and texts that are not UTF-8, as the library
// writes them.
TEST(PlayerSaveJsonTest, EscapedTextsAreTheJsonLibrarysText) {
    PlayerSaveData record;
    for (int byte = 0; byte < 0x80; ++byte) {
        // Built from a count and a character, so that byte 0 gives a text of length one and not an
        // empty one.
        const std::string c(1, static_cast<char>(byte));
        record.Log.push_back(c);
        // Multi-byte characters on both sides show that escaping one byte neither splits nor drops
        // its neighbours.
        record.Log.push_back("한" + c + "\xf0\x9f\x98\x80");
    }
    record.Log.push_back("cut \xe2\x82");
    // c0 af is an overlong form of the slash: its bits decode to a character, but UTF-8 demands
    // the shortest form, so it counts as invalid.
    record.Log.push_back("\xc0\xaf overlong, \xed\xa0\x80 surrogate");
    EXPECT_EQ(PlayerSaveJson::ToText(record), platform::DumpJson(PlayerSaveJson::ToJson(record), 4));
}

// The text reader and the JSON reader agree: the same record from the same text, or the same error.
void ExpectReadersAgree(const std::string& text, const std::string& what) {
    engine::LogCapture quiet;
    const auto fromText = PlayerSaveJson::FromText(text);
    // Json::parse throws on malformed text, so this helper takes well-formed JSON only. Syntax
    // errors are tested separately, through FromText alone.
    const auto fromJson = PlayerSaveJson::FromJson(Json::parse(text));
    // A failed ASSERT returns from this helper only; the caller goes on with its next text.
    ASSERT_EQ(fromText.Ok(), fromJson.Ok()) << what << ": " << fromText.Error() << " / " << fromJson.Error();
    if (!fromJson.Ok()) {
        // Whole messages are compared, so both readers must meet the same field first and describe
        // it in the same words.
        EXPECT_EQ(fromText.Error(), fromJson.Error()) << what;
        return;
    }
    EXPECT_EQ(PlayerSaveJson::ToText(fromText.Value()), PlayerSaveJson::ToText(fromJson.Value())) << what;
    // Compared on its own because money is not part of the written text.
    EXPECT_EQ(fromText.Value().money, fromJson.Value().money) << what;
}

TEST(PlayerSaveJsonTest, TextReaderAgreesWithTheJsonReader) {
    engine::LogCapture quiet;
    for (const auto& [name, record] : RecordedRecords()) ExpectReadersAgree(PlayerSaveJson::ToText(record), name);
    for (const BadField& bad : kBadFields) {
        Json json = PlayerSaveJson::ToJson(FullRecord());
        json[bad.key] = bad.value;
        // dump() without an indent writes no white space, while the records above are indented, so
        // the text reader is checked on both layouts.
        ExpectReadersAgree(json.dump(), bad.key);
    }
    Json json = PlayerSaveJson::ToJson(FullRecord());
    json["UserID"] = nullptr;
    json["dungeon_CheckList"] = nullptr;
    json["AchUnitRecord"] = nullptr;
    // An empty object leaves both sound switches absent inside a field that is present, unlike a
    // missing mySettingData.
    json["mySettingData"] = Json::object();
    json["gold"] = 18446744073709551616.0;
    ExpectReadersAgree(json.dump(), "nulls and a number past 64 bits");
    // The oversized gold made the previous text fail. Removing it lets the readers get past that
    // field, so the next comparison reaches the absent and unknown keys.
    json.erase("gold");
    json.erase("stage");
    // The unknown key holds a list with an object in it, so the text reader has to get over a
    // nested value and find the key that follows.
    json["unknown"] = Json::array({1, Json::object()});
    ExpectReadersAgree(json.dump(), "missing and unknown keys");
    ExpectReadersAgree("[1, 2]", "not an object");
    ExpectReadersAgree(R"({"UserID": "G1", "stage": -0, "gold": 0})", "negative zero");
}

TEST(PlayerSaveJsonTest, TextReaderRefusesDeepNestingHugeTextsAndBadBytes) {
    struct Case {
        std::string text;
        const char* error;
    };
    // The first two texts must be stopped by a limit: 100000 open brackets could exhaust the stack
    // of a recursive parser, and the long UserID alone has maxBytes characters, so its quotes and
    // key push the text over. The others break the syntax with a stray byte, a trailing comma,
    // text after the object, or nothing at all, which is reported at byte 0.
    const Case cases[] = {
        {R"({"Log": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 64 levels"},
        {R"({"UserID": ")" + std::string(platform::JsonLimits{}.maxBytes, 'x') + "\"}", "bytes is longer than the limit"},
        {"{\"UserID\": \"bad \xff byte\"}", "JSON parse error at byte"},
        {R"({"UserID": "G1",})", "JSON parse error at byte"},
        {R"({"UserID": "G1"} trailing)", "JSON parse error at byte"},
        {"", "JSON parse error at byte 0"},
    };
    for (const Case& c : cases) {
        const auto parsed = PlayerSaveJson::FromText(c.text);
        ASSERT_FALSE(parsed.Ok()) << c.error;
        EXPECT_NE(parsed.Error().find("save record: "), std::string::npos) << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << parsed.Error();
    }
    // The object is level 1 and the 63 brackets add the rest, which makes exactly 64. An error
    // about the field and not about nesting proves that the limit itself is still allowed.
    const std::string deepest = R"({"Log": )" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_NE(PlayerSaveJson::FromText(deepest).Error().find("field \"Log[0]\": expected a text"), std::string::npos)
        << "64 levels parse; the field check then refuses the list";
}

}  // namespace
