/*
 * Checks that draws depend on the seed alone and keep within their ranges. InitState sets the one
 * state that the draws advance, so each test seeds first, and the number and order of draws after
 * that are part of the result.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

namespace engine {
namespace {

// Interleaves four kinds of draw, so one comparison covers them working from the same state.
std::vector<float> MixedDraws() {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0.0f, 8.0f));
        out.push_back(static_cast<float>(Random::Range(0, 3)));
        out.push_back(Random::value());
        out.push_back(Random::insideUnitSphere().x);
    }
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    std::vector<float> first = MixedDraws();
    Random::InitState(1234);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(1235);
    EXPECT_NE(MixedDraws(), first);
}

// Pinned outputs: a change here breaks every recorded run, on every machine.
TEST(RandomTest, GeneratorOutputIsPinned) {
    Random::InitState(42);
    std::vector<uint32_t> got;
    for (int i = 0; i < 4; ++i) got.push_back(Random::NextUInt());
    EXPECT_EQ(got, (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u, 1143034755u}));
}

TEST(RandomTest, IntRangeExcludesItsUpperEnd) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-1, 3));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The span here is 4294967295, more than an int can hold, so working it out in int would
    // overflow.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatDrawsStayInsideTheirClosedRanges) {
    Random::InitState(9);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 2.0f);
        // The squared length is enough for a radius of 1, since 1 squared is 1.
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, ShuffleIsASeededPermutation) {
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    Random::InitState(5);
    std::vector<int> a = items;
    Random::Shuffle(a);
    Random::InitState(5);
    std::vector<int> b = items;
    Random::Shuffle(b);
    EXPECT_EQ(a, b);
    // This rests on the seed: a fair shuffle of 10 items may leave them as they were, once in
    // 3628800 times.
    EXPECT_NE(a, items);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);
}

}  // namespace
}  // namespace engine
