/*
 * Checks how a player record's levels, buffs and equipment turn into attack, critical, speed and
 * cost values, and into the texts that show them. The equipment tests go through RecalcEquipBonus,
 * which refills the bonus arrays and then brings the stored attack values up to date; the other
 * tests write those arrays directly where they need bonuses. Results land in the same
 * PlayerSaveData that holds the inputs, so a leftover from one case could reach the next unless
 * the record is rebuilt or the recalculation overwrites it.
 */
#include "state/stat_calc.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "state/pet.h"

namespace {

constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

// An attack count of 100 makes the base interval 100 / 100 = 1 second, which keeps the expected
// intervals easy to derive. The caps are out of reach so that levels stay as set; the cap test
// lowers them itself.
PlayerDefaultData Defaults() {
    PlayerDefaultData defaults;
    defaults.Default_ATKCOUNT = 100;
    defaults.Default_ATK_crid = 150.0f;
    defaults.StatusLevelMax_Attack = kNoCap;
    defaults.StatusLevelMax_Rate = kNoCap;
    defaults.StatusLevelMax_Cri = kNoCap;
    defaults.StatusLevelMax_Crid = kNoCap;
    defaults.StatusLevelMax_TotalD = kNoCap;
    return defaults;
}

// A record with no levels bought beyond attack, no buffs running and the package still on offer.
PlayerSaveData Record(int32_t levelDmg = 10) {
    PlayerSaveData data;
    data.Level_dmg = levelDmg;
    data.Level_rate = 0;
    data.Level_cri = 0;
    data.Level_crid = 0;
    data.Level_totalD = 0;
    // Stored critical damage is worked out from ATK_crid, so it stays 0 in cases that leave this
    // alone, unless rage adds its 100 percent.
    data.ATK_crid = 0.0f;
    // Entry 0 is the attack buff and entry 1 the speed buff. A value above 0 means the buff is
    // running, and its size does not change the strength.
    data.BuffArray = {0.0f, 0.0f, 0.0f};
    return data;
}

// An ability is worth base + perLevel x level, where the level is the owned level of its row.
Ability MakeAbility(StatusType status, OperationType operation, float base, float perLevel) {
    Ability ability;
    ability.status = status;
    ability.operation = operation;
    ability.Default_Status_Value = base;
    ability.Level_Per_Status = perLevel;
    return ability;
}

// A pet row is built as a Pet object, so its real type agrees with its Tabletype. The index must
// match the row's place in the list, because the tests address levels by position.
std::shared_ptr<Equip> Row(int32_t index, EquipTableType type, std::vector<Ability> abilities) {
    std::shared_ptr<Equip> row =
        type == EquipTableType::pet ? std::make_shared<Pet>() : std::make_shared<Equip>();
    row->IndexOfList = index;
    row->Tabletype = type;
    row->List_ability = std::move(abilities);
    return row;
}

// The status value doubles as the array index, which is why other tests can write slots 0 to 3 by
// number.
float Point(const PlayerSaveData& data, StatusType status) {
    return data.Bonus_Equip_Ability_point[static_cast<std::size_t>(status)];
}
float Rate(const PlayerSaveData& data, StatusType status) {
    return data.Bonus_Equip_Ability_rate[static_cast<std::size_t>(status)];
}

// ----- Equipment bonuses -----

class EquipBonusTest : public ::testing::Test {
  protected:
    // The four rows cover different rules, and EquipArray gives their levels in the same order.
    // Adding or moving a row shifts the levels each test writes.
    EquipBonusTest() {
        Ability limited = MakeAbility(StatusType::Cri, OperationType::Plus, 5.0f, 2.0f);
        limited.isLevelLimit = true;
        // The limit caps the level used for the value, not the value itself: at level 10 and
        // beyond the ability gives 5 + 2 x 10 = 25.
        limited.Level_Max = 10;
        // The amounts are large so that a lock being ignored would show at once: level 1 would add
        // 2000 attack.
        Ability locked = MakeAbility(StatusType::ATK, OperationType::Plus, 1000.0f, 1000.0f);
        locked.isLock = true;
        equipList = {
            // 0: flat attack and a percent attack bonus
            Row(0, EquipTableType::normal,
                {MakeAbility(StatusType::ATK, OperationType::Plus, 5.0f, 2.0f),
                 MakeAbility(StatusType::ATK, OperationType::Rate, 10.0f, 0.0f)}),
            // 1: a level-limited critical chance and a locked ability
            Row(1, EquipTableType::legend, {limited, locked}),
            // 2: a pet giving speed and a "Minus" ability, which lands in the flat array as given
            Row(2, EquipTableType::pet,
                {MakeAbility(StatusType::Rate, OperationType::Plus, 50.0f, 0.0f),
                 MakeAbility(StatusType::GoldBonus, OperationType::Minus, -3.0f, 0.0f)}),
            // 3: a third ability is never applied
            Row(3, EquipTableType::relic,
                {MakeAbility(StatusType::Crid, OperationType::Plus, 1.0f, 0.0f),
                 MakeAbility(StatusType::Crid, OperationType::Rate, 1.0f, 0.0f),
                 MakeAbility(StatusType::BossTime, OperationType::Plus, 99.0f, 0.0f)}),
        };
    }

    void Recalc() { StatCalc::RecalcEquipBonus(data, equipList, defaults, false); }

    std::vector<std::shared_ptr<Equip>> equipList;
    PlayerDefaultData defaults = Defaults();
    PlayerSaveData data = Record();
};

TEST_F(EquipBonusTest, NothingOwnedGivesZeroBonuses) {
    // Level 0 means the row is not owned, so even its base value does not count.
    data.EquipArray = {0, 0, 0, 0};
    data.Bonus_Equip_Ability_point.fill(7.0f);  // stale values are replaced
    Recalc();
    for (std::size_t i = 0; i < PlayerSaveData::kStatusCount; ++i) {
        EXPECT_EQ(data.Bonus_Equip_Ability_point[i], 0.0f);
        EXPECT_EQ(data.Bonus_Equip_Ability_rate[i], 0.0f);
    }
    // With no bonus left, the attack with equipment falls back to the plain attack from levels.
    EXPECT_EQ(data.dmg_ATK_equip, data.dmg_ATK_default);
}

TEST_F(EquipBonusTest, OwnedRowsAddTheirFirstTwoAbilities) {
    // Row 0 is owned at level 3 and row 3 at level 1. Both have abilities for flat and percent
    // bonuses, which go to separate arrays and do not mix.
    data.EquipArray = {3, 0, 0, 1};
    Recalc();
    EXPECT_FLOAT_EQ(Point(data, StatusType::ATK), 11.0f);  // 5 + 2 x 3
    EXPECT_FLOAT_EQ(Rate(data, StatusType::ATK), 10.0f);
    EXPECT_FLOAT_EQ(Point(data, StatusType::Crid), 1.0f);
    EXPECT_FLOAT_EQ(Rate(data, StatusType::Crid), 1.0f);
    EXPECT_EQ(Point(data, StatusType::BossTime), 0.0f);
    // The attack values follow: (100 + 11) x 1.1, rounded.
    EXPECT_EQ(data.dmg_ATK_equip, 122u);
}

TEST_F(EquipBonusTest, LevelLimitHoldsTheValueAndLocksSkip) {
    struct Case {
        int32_t level;
        float cri;
    };
    // Level 1 gives 5 + 2 = 7, level 10 gives 25, and level 40 is held at the same 25.
    const Case cases[] = {{1, 7.0f}, {10, 25.0f}, {40, 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data.EquipArray = {0, c.level, 0, 0};
        Recalc();
        EXPECT_FLOAT_EQ(Point(data, StatusType::Cri), c.cri);
        EXPECT_EQ(Point(data, StatusType::ATK), 0.0f);
    }
}

TEST_F(EquipBonusTest, PetsCountOnlyWhileActive) {
    // The pet is owned at level 1 throughout, so the active list is the one thing that changes
    // between the two halves.
    data.EquipArray = {0, 0, 1, 0};
    Recalc();
    EXPECT_EQ(Point(data, StatusType::Rate), 0.0f);

    // The list holds the row's index, 2, not its level.
    data.List_activePet = {2};
    Recalc();
    EXPECT_FLOAT_EQ(Point(data, StatusType::Rate), 50.0f);
    // The Minus ability is added as it stands, so the sign has to come from the data. Subtracting
    // it would turn -3 into 3.
    EXPECT_FLOAT_EQ(Point(data, StatusType::GoldBonus), -3.0f);
}

TEST_F(EquipBonusTest, ListLongerOrShorterThanTheTableIsSafe) {
    data.EquipArray = {1, 0, 0, 0, 9, 9};  // entries past the table have no row
    Recalc();
    EXPECT_FLOAT_EQ(Point(data, StatusType::ATK), 7.0f);
    // Rows without an entry count as not owned, so row 0 alone gives 5 + 2 x 1 = 7, the same as
    // with a list that is too long.
    data.EquipArray = {1};
    Recalc();
    EXPECT_FLOAT_EQ(Point(data, StatusType::ATK), 7.0f);
}

TEST_F(EquipBonusTest, PetsAreLaidOutWithTheNewAttackValues) {
    data.EquipArray = {3, 0, 0, 0};
    uint64_t seen = 0;
    // The callback reads the record while RecalcEquipBonus is still at work, which proves that the
    // attack values are stored before it is called. Row 0 at level 3 gives (100 + 11) x 1.1 =
    // 122.1, stored as 122.
    StatCalc::RecalcEquipBonus(data, equipList, defaults, false, [&] { seen = data.dmg_ATK_last; });
    EXPECT_EQ(seen, 122u);
}

// ----- Stored attack values -----

TEST(StatCalcTest, RecalcAttackValues) {
    struct Case {
        const char* name;
        int32_t levelDmg;
        float point;
        float rate;
        bool rage;
        bool buff;
        int32_t totalD;
        float crid;
        uint64_t def, equip, last, critical;
    };
    // Each value feeds the next: levels give def, bonuses give equip, rage, buff and total damage
    // give last, and the critical percentage gives critical. Equipment rounds halves to even, so
    // 102.5 becomes 102 and 103.5 becomes 104, while the critical value is cut: 125 x 1.5 = 187.5
    // gives 187. Results past either end are held, at 0 below and at the 64-bit maximum above.
    const Case cases[] = {
        {"plain", 10, 0, 0, false, false, 0, 0, 100, 100, 100, 0},
        {"rage", 10, 0, 0, true, false, 0, 0, 100, 100, 150, 150},
        {"buff", 10, 0, 0, false, true, 0, 200, 100, 100, 200, 400},
        {"rage and buff", 10, 0, 0, true, true, 0, 200, 100, 100, 300, 900},
        {"total damage", 10, 0, 0, false, false, 25, 150, 100, 100, 125, 187},
        {"total damage in float", 10, 0, 0, false, false, 5, 0, 100, 100, 105, 0},
        {"percent bonus", 10, 0, 50, false, false, 0, 0, 100, 150, 150, 0},
        {"negative percent adds nothing", 10, 0, -50, false, false, 0, 0, 100, 100, 100, 0},
        {"half rounds to even", 10, 2.5f, 0, false, false, 0, 0, 100, 102, 102, 0},
        {"half rounds to even, odd", 10, 3.5f, 0, false, false, 0, 0, 100, 104, 104, 0},
        {"negative flat bonus stops at 0", 10, -500, 0, false, false, 0, 200, 100, 0, 0, 0},
        {"level 1", 1, 0, 0, false, false, 0, 200, 1, 1, 1, 2},
        {"huge flat bonus saturates", 10, 1e30f, 0, false, false, 0, 0, 100, kU64Max, kU64Max, 0},
        // The last value goes through a double, as its product is computed in double precision.
        {"critical saturates", kNoCap, 0, 0, false, false, 0, 1000, 4611686014132420609ull,
         4611686014132420609ull, 4611686014132420608ull, kU64Max},
    };
    const PlayerDefaultData defaults = Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData data = Record(c.levelDmg);
        data.Bonus_Equip_Ability_point[0] = c.point;
        data.Bonus_Equip_Ability_rate[0] = c.rate;
        // A buff of 30 doubles attack just as 1 does in other tests, because the entry is tested
        // for being above 0 and not used as a factor.
        data.BuffArray[0] = c.buff ? 30.0f : 0.0f;
        data.Level_totalD = c.totalD;
        data.ATK_crid = c.crid;
        StatCalc::RecalcAttack(data, defaults, c.rage);
        EXPECT_EQ(data.dmg_ATK_default, c.def);
        EXPECT_EQ(data.dmg_ATK_equip, c.equip);
        EXPECT_EQ(data.dmg_ATK_last, c.last);
        EXPECT_EQ(data.dmg_ATK_Critical, c.critical);
    }
}

// The flat and percent bonuses apply to ATK_crid first, (150 + 50) x 1.1 = 220. Rage then adds a
// plain 100 that the percentage does not enlarge, giving 320.
TEST(StatCalcTest, CriticalAttackUsesEquipmentBonuses) {
    PlayerSaveData data = Record(10);
    data.ATK_crid = 150.0f;
    data.Bonus_Equip_Ability_point[3] = 50.0f;
    data.Bonus_Equip_Ability_rate[3] = 10.0f;
    StatCalc::RecalcAttack(data, Defaults(), false);
    EXPECT_EQ(data.dmg_ATK_Critical, 220u);  // 100 x (200 + 20) / 100
    StatCalc::RecalcAttack(data, Defaults(), true);
    EXPECT_EQ(data.dmg_ATK_Critical, 480u);  // 150 x 320 / 100
}

TEST(StatCalcTest, LevelsAboveTheirCapsAreSetBack) {
    PlayerDefaultData defaults = Defaults();
    defaults.StatusLevelMax_Attack = 40;
    defaults.StatusLevelMax_Rate = 41;
    defaults.StatusLevelMax_Cri = 42;
    defaults.StatusLevelMax_Crid = 43;
    defaults.StatusLevelMax_TotalD = 44;
    PlayerSaveData data = Record(50);
    data.Level_rate = 50;
    data.Level_cri = 50;
    data.Level_crid = 30;  // below its cap: kept
    data.Level_totalD = 50;
    // The caps are written back to the record before the attack is worked out, so level 50 becomes
    // 40 and the base attack is 40 x 40 = 1600, not 2500.
    StatCalc::RecalcAttack(data, defaults, false);
    EXPECT_EQ(data.Level_dmg, 40);
    EXPECT_EQ(data.Level_rate, 41);
    EXPECT_EQ(data.Level_cri, 42);
    EXPECT_EQ(data.Level_crid, 30);
    EXPECT_EQ(data.Level_totalD, 44);
    EXPECT_EQ(data.dmg_ATK_default, 1600u);
}

TEST(StatCalcTest, MultiplierAndBuffText) {
    struct Case {
        bool rage;
        bool buff;
        int32_t totalD;
        float multiplier;
        const char* text;
    };
    // The text changes meaning with the buffs. Without rage or buff it shows the gain alone, so a
    // factor of 1.25 reads 25%; with either one it shows the whole factor, so 1.5 x 1.25 = 1.875
    // reads 187.5%.
    const Case cases[] = {
        {false, false, 0, 1.0f, "0%"},       {false, false, 25, 1.25f, "25%"}, {true, false, 0, 1.5f, "150%"},
        {true, false, 25, 1.875f, "187.5%"}, {false, true, 25, 2.5f, "250%"},  {true, true, 0, 3.0f, "300%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerSaveData data = Record();
        data.BuffArray[0] = c.buff ? 1.0f : 0.0f;
        data.Level_totalD = c.totalD;
        EXPECT_FLOAT_EQ(StatCalc::AttackMultiplier(data, c.rage), c.multiplier);
        EXPECT_EQ(StatCalc::BuffText(data, c.rage), c.text);
    }
}

// ----- Interval and critical values -----

TEST(StatCalcTest, AttackInterval) {
    struct Case {
        const char* name;
        int32_t levelRate;
        float point;
        float rate;
        bool speedBuff;
        bool packageBought;
        float interval;
    };
    // The interval is 100 divided by the attack count. The package and the speed buff add 500
    // each, so together they make 100 + 500 + 500 = 1100. A flat bonus is cut to a whole number
    // first: 100.9 adds 100, and 100 / 200 = 0.5.
    const Case cases[] = {
        {"base count", 0, 0, 0, false, false, 1.0f},
        {"package bought", 0, 0, 0, false, true, 100.0f / 600.0f},
        {"speed buff", 0, 0, 0, true, false, 100.0f / 600.0f},
        {"buff and package", 0, 0, 0, true, true, 100.0f / 1100.0f},
        {"levels", 100, 0, 0, false, false, 0.5f},
        {"flat bonus truncated", 0, 100.9f, 0, false, false, 0.5f},
        {"percent bonus", 0, 0, 100, false, false, 0.5f},
    };
    const PlayerDefaultData defaults = Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData data = Record();
        data.Level_rate = c.levelRate;
        data.Bonus_Equip_Ability_point[1] = c.point;
        data.Bonus_Equip_Ability_rate[1] = c.rate;
        data.BuffArray[1] = c.speedBuff ? 5.0f : 0.0f;
        // The flag says that the package is still on offer, so it is the opposite of having bought
        // it.
        data.one_autocombat = !c.packageBought;
        EXPECT_FLOAT_EQ(StatCalc::Cal_PlayerAttackRate(data, defaults), c.interval);
    }
}

TEST(StatCalcTest, UnusableIntervalFallsBackToTheDefaultCount) {
    struct Case {
        const char* name;
        int32_t atkCount;
        int32_t levelRate;
        float rate;
        float interval;
    };
    // A count of 0 or less would give an endless or negative interval, so the default count is
    // used instead. With a default of 50 and a level of -400 the count is -350, and the result is
    // 100 / 50 = 2. If the default is 0 as well, the interval is 1.
    const Case cases[] = {
        {"zero count", 100, -100, 0, 1.0f},           {"negative count", 50, -400, 0, 2.0f},
        {"rate of -100 percent", 100, 0, -100, 1.0f}, {"rate below -100 percent", 100, 0, -250, 1.0f},
        {"no default count either", 0, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDefaultData defaults = Defaults();
        defaults.Default_ATKCOUNT = c.atkCount;
        PlayerSaveData data = Record();
        data.Level_rate = c.levelRate;
        data.Bonus_Equip_Ability_rate[1] = c.rate;
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(StatCalc::Cal_PlayerAttackRate(data, defaults), c.interval);
        // The fallback is reported once per call, so bad data does not pass unnoticed.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST(StatCalcTest, MissingBuffEntriesMeanNoBuff) {
    PlayerSaveData data = Record();
    // An empty list must read as no buff running; indexing it without a size check would go out of
    // bounds.
    data.BuffArray.clear();
    EXPECT_FLOAT_EQ(StatCalc::Cal_PlayerAttackRate(data, Defaults()), 1.0f);
    EXPECT_FLOAT_EQ(StatCalc::AttackMultiplier(data, false), 1.0f);
}

TEST(StatCalcTest, CriticalChanceAndDamage) {
    PlayerSaveData data = Record();
    data.Level_cri = 10;
    data.Level_crid = 10;
    data.Bonus_Equip_Ability_point[2] = 3.0f;
    data.Bonus_Equip_Ability_rate[2] = 2.0f;
    data.Bonus_Equip_Ability_point[3] = 20.0f;
    data.Bonus_Equip_Ability_rate[3] = 50.0f;
    const PlayerDefaultData defaults = Defaults();

    // Ten levels of critical chance are worth 1 percent, and the two chance bonuses are simply
    // added: 3 + 2 = 5.
    EXPECT_FLOAT_EQ(StatCalc::CritChanceBase(data), 1.0f);
    EXPECT_FLOAT_EQ(StatCalc::CritChanceBonus(data), 5.0f);
    EXPECT_FLOAT_EQ(StatCalc::CritChance(data), 6.0f);
    EXPECT_FLOAT_EQ(StatCalc::CritDamageBase(data, defaults), 160.0f);
    // ATK_crid is 0 in this record, so the 50 percent works on the flat 20 alone: 20 x 1.5 = 30.
    // The base of 150 + 10 levels = 160 joins afterwards to make 190, and rage adds 100.
    EXPECT_FLOAT_EQ(StatCalc::CritDamageBonus(data), 30.0f);
    EXPECT_FLOAT_EQ(StatCalc::CritDamage(data, defaults, false), 190.0f);
    EXPECT_FLOAT_EQ(StatCalc::CritDamage(data, defaults, true), 290.0f);
}

TEST(StatCalcTest, StatusUpgradeCost) {
    struct Case {
        StatusType status;
        int32_t level;
        uint64_t cost;
    };
    // Attack costs 5 x level x level, so level 10 costs 500 and level 1000000 costs 5000000000000.
    // Boss time and gold bonus are not bought with levels and cost 0.
    const Case cases[] = {
        {StatusType::ATK, 0, 0},
        {StatusType::ATK, 10, 500},
        {StatusType::Rate, 10, 50000},
        {StatusType::Cri, 10, 100000},
        {StatusType::Crid, 10, 100000},
        {StatusType::BossTime, 10, 0},
        {StatusType::GoldBonus, 10, 0},
        {StatusType::ATK, 1000000, 5000000000000},
        {StatusType::Cri, kNoCap, kU64Max},  // past the 64-bit range: held at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        PlayerSaveData data = Record();
        // The four levels are equal, so the status alone decides which price comes out.
        data.Level_dmg = data.Level_rate = data.Level_cri = data.Level_crid = c.level;
        EXPECT_EQ(StatCalc::StatusUpgradeCost(data, c.status), c.cost);
    }
}

// ----- Upgrade panel texts -----

TEST(StatCalcTest, SpeedTexts) {
    const PlayerDefaultData defaults = Defaults();
    PlayerSaveData data = Record();
    EXPECT_EQ(StatCalc::AttackSpeedText(data, defaults, "Speed {0}/s"), "Speed 100/s");
    EXPECT_EQ(StatCalc::RateLevelText(data, defaults, "Speed {0}/s"), "Speed 100/s");
    data.one_autocombat = false;
    // The text shows the attack count, not the interval: the bought package lifts 100 by 500.
    EXPECT_EQ(StatCalc::AttackSpeedText(data, defaults, "{0}"), "600");
    data.ATK_rate = 50.0f;
    data.Level_rate = 100;
    EXPECT_EQ(StatCalc::RateLevelText(data, defaults, "{0}"), "400");
}

TEST(StatCalcTest, AutoSpeedText) {
    struct Case {
        float point;
        bool packageBought;
        bool speedBuff;
        const char* text;
    };
    // The amount is the flat speed bonus plus 500 for the package and 500 for the buff. The text
    // for no auto attack depends on the amount before rounding: 0 and -10 give it, but 0.4 is
    // above 0 and shows as +0.
    const Case cases[] = {
        {0, false, false, "no auto"}, {-10, false, false, "no auto"}, {0, true, false, "+500"},
        {0, true, true, "+1000"},     {2.5f, false, false, "+3"},  // halves away from zero
        {0.5f, false, false, "+1"},   {0.4f, false, false, "+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerSaveData data = Record();
        data.Bonus_Equip_Ability_point[1] = c.point;
        data.one_autocombat = !c.packageBought;
        data.BuffArray[1] = c.speedBuff ? 1.0f : 0.0f;
        EXPECT_EQ(StatCalc::AutoSpeedText(data, "+{0}", "no auto"), c.text);
    }
}

TEST(StatCalcTest, LastAttackTextIsDamagePerSecond) {
    const PlayerDefaultData defaults = Defaults();
    PlayerSaveData data = Record();
    data.dmg_ATK_last = 1234567;
    // The two factors multiply, so 0.5 and 2 give the same text as 1 and 1. Digits after the
    // second decimal are dropped: six times 1234567 is 7407402, shown as 7.40b, while 100 x 6 x
    // 0.25 = 150 is small enough to need no unit.
    EXPECT_EQ(StatCalc::LastAttackText(data, defaults, 1.0f, 1.0f), "1.23b");
    EXPECT_EQ(StatCalc::LastAttackText(data, defaults, 0.5f, 2.0f), "1.23b");
    data.one_autocombat = false;  // six times as many attacks a second
    EXPECT_EQ(StatCalc::LastAttackText(data, defaults, 1.0f, 1.0f), "7.40b");
    data.dmg_ATK_last = 100;
    EXPECT_EQ(StatCalc::LastAttackText(data, defaults, 0.25f, 1.0f), "150");
}

}  // namespace
