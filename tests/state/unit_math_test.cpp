/*
 * Checks arithmetic on numbers held as int32 groups of three decimal digits, lowest group first,
 * so 1234567 is {567, 234, 1}. The tests build a Unit through a factory or set raw groups with
 * UnitOf, then read back groups and flags. Normalize changes the Unit passed to it, so a case
 * needs a fresh Unit or replaced groups before the next call.
 */
#include "state/unit_math.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Steps = std::vector<int32_t>;

Unit UnitOf(Steps step) {
    Unit unit;
    unit.step = std::move(step);
    return unit;
}

TEST(UnitMathTest, FromIntSplitsIntoGroups) {
    struct Case {
        int32_t value;
        bool normalise;
        Steps step;
    };
    const Case cases[] = {
        {0, true, {0}},
        {999, true, {999}},
        {1000, false, {0, 1}},
        {1000, true, {0, 1}},
        {1234567, false, {567, 234, 1}},
        {std::numeric_limits<int32_t>::max(), true, {647, 483, 147, 2}},
        {-5, true, {-5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UnitMath::FromInt(c.value, c.normalise).step, c.step);
    }
}

TEST(UnitMathTest, SmallIntsAreNeverNormalised) {
    // isZero stays false here although normalising was asked for, whereas FromULong(0) sets it. A
    // caller can't rely on the flag after FromInt.
    const Unit unit = UnitMath::FromInt(0, true);
    EXPECT_FALSE(unit.isZero);
    EXPECT_TRUE(UnitMath::FromInt(1000, true).step.size() == 2);
}

TEST(UnitMathTest, FromULongGroupsAndNormalises) {
    struct Case {
        uint64_t value;
        Steps step;
        bool isZero;
    };
    // The largest value, 18446744073709551615, fills seven groups; its 073 is stored as the plain
    // number 73.
    const Case cases[] = {
        {0, {0}, true},
        {7, {7}, false},
        {1000, {0, 1}, false},
        {1000000, {0, 0, 1}, false},
        {1234567, {567, 234, 1}, false},
        {std::numeric_limits<uint64_t>::max(), {615, 551, 709, 73, 744, 446, 18}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Unit unit = UnitMath::FromULong(c.value);
        EXPECT_EQ(unit.step, c.step);
        EXPECT_EQ(unit.isZero, c.isZero);
        EXPECT_FALSE(unit.isNegative);
    }
}

TEST(UnitMathTest, FromGroupsTurnsEntriesBackInPlace) {
    // The digits inside each text are reversed, while the order of the groups stays. The caller's
    // vector is rewritten too, so passing it a second time would turn the digits round again.
    std::vector<std::string> groups = {"765", "432", "1"};
    const Unit unit = UnitMath::FromGroups(groups);
    EXPECT_EQ(unit.step, (Steps{567, 234, 1}));
    EXPECT_EQ(groups, (std::vector<std::string>{"567", "234", "1"}));
}

TEST(UnitMathTest, NormalizeBorrowsCarriesCapsAndTrims) {
    struct Case {
        Steps before;
        Steps after;
    };
    // Groups are settled from the lowest up. In {-1, 1} the first borrows 1000 and becomes 999,
    // which leaves the second at 0 to be trimmed. In {2500000} a carry of 2500 is appended, then
    // splits into 500 and 2. In the last row 2147483 is carried onto a group that stays at
    // 2147483647 and splits into 647, 483, 147 and 2.
    const Case cases[] = {
        {{1500, 2}, {500, 3}},
        {{1500}, {500, 1}},
        {{-1, 1}, {999}},
        {{2500000}, {0, 500, 2}},  // appended groups carry in their own turn
        {{999, 2000}, {999, 0, 2}},
        {{5, 1001}, {5, 1, 1}},
        {{5, 0}, {5}},
        {{5, 0, 0}, {5, 0}},  // one top group only
        // The carry into a full group saturates instead of overflowing.
        {{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}, {647, 647, 483, 147, 2}},
    };
    for (const Case& c : cases) {
        Unit unit = UnitOf(c.before);
        SCOPED_TRACE(::testing::PrintToString(c.before));
        EXPECT_EQ(UnitMath::Normalize(unit).step, c.after);
    }
}

TEST(UnitMathTest, NormalizeHoldsAtFiftyTwoGroups) {
    // The top group at the limit has nowhere to carry, so it may hold 1000 where other groups end
    // at 999; here 1500 is cut to 1000.
    Steps full(UnitMath::kMaxGroups, 999);
    full.back() = 1500;
    Unit unit = UnitOf(full);
    UnitMath::Normalize(unit);
    ASSERT_EQ(unit.step.size(), UnitMath::kMaxGroups);
    EXPECT_EQ(unit.step.back(), 1000);

    // A carry below the top ripples up into the cap rather than a 53rd group.
    Steps ripple(UnitMath::kMaxGroups, 999);
    ripple.front() = 1000;
    unit = UnitOf(ripple);
    UnitMath::Normalize(unit);
    ASSERT_EQ(unit.step.size(), UnitMath::kMaxGroups);
    EXPECT_EQ(unit.step.back(), 1000);

    // A stored Unit longer than the limit is cut back to it.
    unit = UnitOf(Steps(UnitMath::kMaxGroups + 8, 1));
    UnitMath::Normalize(unit);
    ASSERT_EQ(unit.step.size(), UnitMath::kMaxGroups);
    EXPECT_EQ(unit.step.back(), 1000);
}

TEST(UnitMathTest, NormalizeSetsFlags) {
    Unit negative = UnitMath::FromInt(-5, false);
    UnitMath::Normalize(negative);
    EXPECT_TRUE(negative.isNegative);
    EXPECT_EQ(UnitMath::UnitToText(&negative), "-5");

    Unit zero = UnitMath::Zero();
    UnitMath::Normalize(zero);
    EXPECT_TRUE(zero.isZero);

    // The sign flag is never cleared, even once the groups are positive again.
    negative.step = {5};
    UnitMath::Normalize(negative);
    EXPECT_TRUE(negative.isNegative);

    Unit empty;
    UnitMath::Normalize(empty);
    EXPECT_TRUE(empty.step.empty());
    EXPECT_FALSE(empty.isZero);
}

TEST(UnitMathTest, CompareLooksAtCountAndTopGroupOnly) {
    struct Case {
        Steps a;
        Steps b;
        int32_t result;
    };
    // Lower groups don't count: {1, 5} and {999, 5}, that is 5001 and 5999, compare equal. A
    // larger group count decides before the top groups do.
    const Case cases[] = {
        {{1, 5}, {999, 5}, 0},      {{0, 6}, {999, 5}, 1}, {{999, 4}, {0, 5}, -1},
        {{0, 0, 1}, {999, 999}, 1}, {{999}, {0, 1}, -1},
    };
    for (const Case& c : cases) {
        const Unit a = UnitOf(c.a);
        const Unit b = UnitOf(c.b);
        SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
        EXPECT_EQ(UnitMath::Compare(&a, &b), c.result);
    }
    // A null on either side gives -9, so a caller that only tests for a negative result would read
    // it as less.
    const Unit one = UnitMath::FromInt(1, false);
    EXPECT_EQ(UnitMath::Compare(&one, nullptr), -9);
    EXPECT_EQ(UnitMath::Compare(nullptr, &one), -9);
}

TEST(UnitMathTest, IsZero) {
    EXPECT_TRUE(UnitMath::IsZero(UnitMath::Zero()));
    EXPECT_TRUE(UnitMath::IsZero(UnitMath::FromULong(0)));
    EXPECT_FALSE(UnitMath::IsZero(UnitOf({0, 0})));
    EXPECT_FALSE(UnitMath::IsZero(UnitMath::FromInt(1, true)));
}

}  // namespace
