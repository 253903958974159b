/*
 * Checks how a float is written as a whole number: 2.5 gives 3 and -2.5 gives -3, a result of zero
 * carries no sign, large values show the exact number the float holds, and NaN and negative
 * infinity become 0.
 */
#include "combat/effects/whole_number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WholeNumberTextTest, RoundsHalvesAwayFromZeroAndWritesEveryDigit) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {137.4f, "137"},
        {2.5f, "3"},
        {-2.5f, "-3"},
        {0.5f, "1"},
        {-0.4f, "0"},
        {-0.0f, "0"},
        {16777216.0f, "16777216"},
        {-9.0e18f, "-9000000202358128640"},
        {1e20f, "100000002004087734272"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {-std::numeric_limits<float>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(WholeNumberText::Of(c.value), c.text) << c.value;
}

}  // namespace
