// The world boss's computed levels.

#include <gtest/gtest.h>

#include <limits>

#include "combat/world_boss/wb_table_loader.h"
#include "state/unit_math.h"
#include "state/unit_suffix.h"

namespace {

// From level 1 on, each level has one and a half times the hit points of the one before, 3 more
// souls for a try and 150 more for a clear. Level 10 is nine steps up: 30 + 27 = 57 and 1500 +
// 1350 = 2850. Levels below 1 get the row of level 1, its index included.
TEST(WorldBossLevels, RowsFollowTheRule) {
    struct Case {
        int32_t level;
        int32_t index;
        const char* hp;
        int32_t tryPrice;
        int32_t completePrice;
    };
    for (const Case& c :
         {Case{std::numeric_limits<int32_t>::min(), 1, "1000000000000000000", 30, 1500},
          Case{0, 1, "1000000000000000000", 30, 1500}, Case{1, 1, "1000000000000000000", 30, 1500},
          Case{2, 2, "1500000000000000000", 33, 1650}, Case{3, 3, "2250000000000000000", 36, 1800},
          Case{10, 10, "38443359375000000000", 57, 2850}}) {
        SCOPED_TRACE(c.level);
        const WB_LevelRow row = WB_TableLoader::GetData(c.level);
        EXPECT_EQ(row.Index, c.index);
        EXPECT_EQ(row.HP_MAX, mpz_class(c.hp));
        EXPECT_EQ(row.HP, row.HP_MAX);
        EXPECT_EQ(row.HP_MAX_unitStr, UnitMath::BigToText(row.HP_MAX));
        EXPECT_EQ(row.TryPrice, c.tryPrice);
        EXPECT_EQ(row.CompletePrice, c.completePrice);
    }
}

TEST(WorldBossLevels, AnOddValueLosesItsRemainderBeforeTripling) {
    // Level 19's hit points are the first odd ones: halving drops the remainder, so level 20 has one
    // point less than half again as many.
    EXPECT_EQ(WB_TableLoader::GetData(19).HP_MAX, mpz_class("1477891880035400390625"));
    // Half of level 19 is 738945940017700195312 with 1 dropped, and three times that is the number
    // here. Tripling first would end in 937 instead of 936.
    EXPECT_EQ(WB_TableLoader::GetData(20).HP_MAX, mpz_class("2216837820053100585936"));
}

TEST(WorldBossLevels, LevelsAboveTheHighestGetItsRow) {
    const WB_LevelRow highest = WB_TableLoader::GetData(WB_TableLoader::kHighestLevel);
    // At three digits to a suffix, the highest row must not need more suffixes than there are.
    EXPECT_LE(highest.HP_MAX.get_str().size(), 3 * UnitSuffix::kCount);
    for (int32_t level : {WB_TableLoader::kHighestLevel + 1, std::numeric_limits<int32_t>::max()}) {
        const WB_LevelRow row = WB_TableLoader::GetData(level);
        EXPECT_EQ(row.Index, WB_TableLoader::kHighestLevel);
        EXPECT_EQ(row.HP_MAX, highest.HP_MAX);
        EXPECT_EQ(row.CompletePrice, highest.CompletePrice);
    }
    // Ten levels multiply the hit points by about 57, which adds at least one digit; rows that
    // stopped growing just below the highest level would fail here.
    EXPECT_GT(WB_TableLoader::GetData(WB_TableLoader::kHighestLevel).HP_MAX.get_str().size(),
              WB_TableLoader::GetData(WB_TableLoader::kHighestLevel - 10).HP_MAX.get_str().size());
}

}  // namespace
