// Stage hit points and shot damage in arbitrary precision, and their agreement with the stored
// 64-bit attack values where shots switch from one to the other.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "state/stat_calc.h"
#include "state/unit_math.h"

namespace {

constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
// Shots take the 64-bit values up to this critical attack value, the big formulas above it.
constexpr uint64_t kThreshold = 5000000000000000000ull;

// With the caps at the int32 maximum, RecalcAttack leaves Level_dmg as the search below sets it. A
// lower cap would pull high levels back and the threshold might not be reached.
PlayerDefaultData Defaults() {
    PlayerDefaultData defaults;
    defaults.Default_ATKCOUNT = 100;
    defaults.StatusLevelMax_Attack = defaults.StatusLevelMax_Rate = defaults.StatusLevelMax_Cri =
        defaults.StatusLevelMax_Crid = defaults.StatusLevelMax_TotalD = kNoCap;
    return defaults;
}

// Level_dmg is squared to give the base attack, so Record(10) means 100. ATK_crid is 0 here, which
// makes critical damage 0 until a case sets it or turns rage on with its extra 100 percent.
PlayerSaveData Record(int32_t levelDmg) {
    PlayerSaveData data;
    data.Level_dmg = levelDmg;
    data.Level_totalD = 0;
    data.ATK_crid = 0.0f;
    data.BuffArray = {0.0f, 0.0f, 0.0f};
    return data;
}

TEST(ShotDamageTest, StageMonsterHp) {
    struct Case {
        int32_t level;
        CombatType type;
        std::string hp;
    };
    // Normal hit points are level x level x 10, doubled for each full 1000 levels; bosses and
    // dungeons get ten times that. Level 1999 gives 3996001 x 10 x 2 = 79920020, and level 2000
    // moves to the next doubling with 4000000 x 10 x 4 = 160000000.
    const Case cases[] = {
        {1, CombatType::Normal, "10"},
        {5, CombatType::Normal, "250"},
        {5, CombatType::Boss, "2500"},
        {5, CombatType::Dungeon, "2500"},
        {999, CombatType::Boss, "99800100"},
        {1000, CombatType::Normal, "20000000"},
        {1999, CombatType::Normal, "79920020"},
        {2000, CombatType::Normal, "160000000"},
        {0, CombatType::Normal, "0"},
        // 100000^2 x 10 x 2^100
        {100000, CombatType::Normal, "126765060022822940149670320537600000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UnitMath::StageMonsterHp(c.level, c.type).get_str(), c.hp);
    }
}

TEST(ShotDamageTest, AttackAndCriticalDamage) {
    struct Case {
        const char* name;
        int32_t levelDmg;
        float point;
        float rate;
        bool rage;
        bool buff;
        int32_t totalD;
        float crid;
        long attack;
        long critical;
    };
    // Rage multiplies attack by 1.5 and adds 100 to the critical percentage; the buff doubles
    // attack. With both, 100 becomes 300 and the critical hit is 300 x (200 + 100) / 100 = 900.
    // Fractions are cut here, so a flat bonus of 9.9 adds 9, and total damage 5 gives 104 where
    // the stored value is 105.
    const Case cases[] = {
        {"level 1 equals the stored value", 1, 0, 0, false, false, 0, 0, 1, 0},
        {"plain", 10, 0, 0, false, false, 0, 200, 100, 200},
        {"rage", 10, 0, 0, true, false, 0, 200, 150, 450},
        {"buff", 10, 0, 0, false, true, 0, 200, 200, 400},
        {"rage and buff", 10, 0, 0, true, true, 0, 200, 300, 900},
        {"total damage", 10, 0, 0, false, false, 25, 0, 125, 0},
        {"total damage truncated in float", 10, 0, 0, false, false, 5, 0, 104, 0},
        {"flat bonus truncated", 10, 9.9f, 0, false, false, 0, 0, 109, 0},
        {"percent bonus", 10, 0, 50, false, false, 0, 0, 150, 0},
        {"negative percent adds nothing", 10, 0, -50, false, false, 0, 0, 100, 0},
        {"negative flat bonus stops at 0", 10, -500, 0, false, false, 0, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData data = Record(c.levelDmg);
        // Bonus slot 0 belongs to attack and slot 3 to critical damage, in the point array and the
        // rate array alike.
        data.Bonus_Equip_Ability_point[0] = c.point;
        data.Bonus_Equip_Ability_rate[0] = c.rate;
        data.BuffArray[0] = c.buff ? 1.0f : 0.0f;
        data.Level_totalD = c.totalD;
        data.ATK_crid = c.crid;
        EXPECT_EQ(UnitMath::AttackDamage(data, c.rage), c.attack);
        EXPECT_EQ(UnitMath::CriticalDamage(data, c.rage), c.critical);
    }
}

TEST(ShotDamageTest, CriticalDamageUsesEquipmentBonuses) {
    PlayerSaveData data = Record(10);
    data.ATK_crid = 150.0f;
    data.Bonus_Equip_Ability_point[3] = 50.0f;
    data.Bonus_Equip_Ability_rate[3] = 10.0f;
    // The flat bonus joins before the percentage: (150 + 50) x 1.1 = 220 percent of an attack of
    // 100.
    EXPECT_EQ(UnitMath::CriticalDamage(data, false), 220);
}

// The largest attack level whose stored critical value still takes the 64-bit path.
int32_t LastLevelBelowThreshold(PlayerSaveData data, const PlayerDefaultData& defaults, bool rage) {
    // Two facts hold on each pass: low is taken to fit under the threshold, and levels above high
    // do not fit. This needs a critical value that does not fall as the level rises. The record is
    // passed by value, so the caller's copy keeps its level.
    int32_t low = 1;
    int32_t high = kNoCap;
    while (low < high) {
        // Rounding up is what ends the loop. With low 4 and high 5, mid is 5, so either low rises
        // or high falls; rounding down would give 4 again and again. Adding half the distance also
        // avoids overflow when high is the int32 maximum.
        const int32_t mid = low + (high - low + 1) / 2;
        data.Level_dmg = mid;
        StatCalc::RecalcAttack(data, defaults, rage);
        if (data.dmg_ATK_Critical <= kThreshold) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

double Ratio(const mpz_class& big, uint64_t small) {
    return big.get_d() / static_cast<double>(small);
}

TEST(ShotDamageTest, DamageIsContinuousAcrossTheThreshold) {
    struct Case {
        const char* name;
        bool rage;
        bool buff;
        int32_t totalD;
        float crid;
        float point;
        float rate;
        float critPoint;
        float critRate;
    };
    const Case cases[] = {
        {"plain", false, false, 0, 200, 0, 0, 0, 0},
        {"rage", true, false, 0, 150, 0, 0, 0, 0},
        {"rage and buff", true, true, 0, 250, 0, 0, 0, 0},
        {"total damage", false, false, 37, 175, 0, 0, 0, 0},
        {"total damage, float step below", false, false, 5, 200, 0, 0, 0, 0},
        {"equipment bonuses", false, true, 12, 160, 1e6f, 35, 40, 12.5f},
    };
    const PlayerDefaultData defaults = Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData data = Record(1);
        data.BuffArray[0] = c.buff ? 1.0f : 0.0f;
        data.Level_totalD = c.totalD;
        data.ATK_crid = c.crid;
        data.Bonus_Equip_Ability_point[0] = c.point;
        data.Bonus_Equip_Ability_rate[0] = c.rate;
        data.Bonus_Equip_Ability_point[3] = c.critPoint;
        data.Bonus_Equip_Ability_rate[3] = c.critRate;

        // The search ends well below the int32 maximum, so adding one level further down cannot
        // overflow. In the plain case, level x level x 2 meets the threshold near level 1.58
        // billion.
        data.Level_dmg = LastLevelBelowThreshold(data, defaults, c.rage);
        StatCalc::RecalcAttack(data, defaults, c.rage);
        ASSERT_LE(data.dmg_ATK_Critical, kThreshold);
        // These must be saved before the level goes up, as the next RecalcAttack overwrites both
        // fields.
        const uint64_t lastBelow = data.dmg_ATK_last;
        const uint64_t criticalBelow = data.dmg_ATK_Critical;

        data.Level_dmg += 1;
        StatCalc::RecalcAttack(data, defaults, c.rage);
        ASSERT_GT(data.dmg_ATK_Critical, kThreshold);
        // One level more changes damage by about a billionth here, so the tolerance is there for
        // the different rounding of the two formulas. A step such as 104 against 105 still passes:
        // 104 / 105 = 0.9905.
        EXPECT_NEAR(Ratio(UnitMath::AttackDamage(data, c.rage), lastBelow), 1.0, 0.01);
        EXPECT_NEAR(Ratio(UnitMath::CriticalDamage(data, c.rage), criticalBelow), 1.0, 0.01);
    }
}

}  // namespace
