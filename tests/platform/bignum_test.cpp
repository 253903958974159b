/*
 * Checks conversions between big integers, decimal text, 64-bit integers and doubles, mostly at
 * the values where a narrower type gives out. Text parsing and truncation of a double report bad
 * input through a Result. Conversions to 64 bits clamp to the nearest end of the range, and
 * conversions to double run over to infinity or down to zero.
 */
#include "platform/bignum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Only for literals that parse: the Result is not checked.
BigInt Big(const std::string& text) {
    return ParseBigInt(text).Value();
}

TEST(BigNumTest, DecimalTextRoundTripsAndRejectsAnythingElse) {
    for (const std::string text :
         {"0", "7", "-7", "18446744073709551616", "-99999999999999999999999999999999"}) {
        const Result<BigInt> parsed = ParseBigInt(text);
        ASSERT_TRUE(parsed.Ok()) << text;
        EXPECT_EQ(ToDecimalText(parsed.Value()), text);
    }
    // Accepted but not kept as written: zero has no sign, and leading zeros are dropped.
    EXPECT_EQ(ToDecimalText(Big("-0")), "0");
    EXPECT_EQ(ToDecimalText(Big("007")), "7");
    // The last text is made of Arabic-Indic digits: only ASCII 0 to 9 count as digits.
    for (const std::string text : {"", "-", "+5", " 5", "5 ", "1e5", "0x10", "1.0", "--1", "١٢"}) {
        const Result<BigInt> parsed = ParseBigInt(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_FALSE(parsed.Error().empty());
    }
}

TEST(BigNumTest, SixtyFourBitConversionsSaturate) {
    struct Case {
        std::string value;
        std::uint64_t asUnsigned;
        std::int64_t asSigned;
    };
    // The rows sit on both sides of each limit. 9223372036854775808 is 2^63: it still fits the
    // unsigned type but clamps to kI64Max in the signed one. A negative value becomes 0 when
    // unsigned.
    const std::vector<Case> cases = {
        {"0", 0, 0},
        {"4294967296", 4294967296u, 4294967296},
        {"-1", 0, -1},
        {"9223372036854775807", 9223372036854775807u, kI64Max},
        {"9223372036854775808", 9223372036854775808u, kI64Max},
        {"-9223372036854775808", 0, kI64Min},
        {"-9223372036854775809", 0, kI64Min},
        {"18446744073709551615", kU64Max, kI64Max},
        {"18446744073709551616", kU64Max, kI64Max},
        {"-1000000000000000000000000", 0, kI64Min},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingToUInt64(Big(c.value)), c.asUnsigned) << c.value;
        EXPECT_EQ(SaturatingToInt64(Big(c.value)), c.asSigned) << c.value;
    }
    EXPECT_EQ(ToDecimalText(BigIntFromUInt64(kU64Max)), "18446744073709551615");
    // kI64Min has no positive counterpart in 64 bits, so its sign cannot be split off by negating
    // it as an int64.
    EXPECT_EQ(ToDecimalText(BigIntFromInt64(kI64Min)), "-9223372036854775808");
    EXPECT_EQ(ToDecimalText(BigIntFromInt64(-42)), "-42");
}

TEST(BigNumTest, PowersTruncationAndDoubles) {
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(ToDecimalText(PowerOfTwo(64)), "18446744073709551616");
    // Truncation goes towards zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(ToDecimalText(TruncateToBigInt(-2.9).Value()), "-2");
    EXPECT_EQ(ToDecimalText(TruncateToBigInt(1e20).Value()), "100000000000000000000");
    EXPECT_FALSE(TruncateToBigInt(std::nan("")).Ok());
    EXPECT_FALSE(TruncateToBigInt(-HUGE_VAL).Ok());
    // -7/2 is -3.5 and gives -3. A rational is finite, so this overload returns the number itself
    // and no Result.
    EXPECT_EQ(TruncateToBigInt(BigRational(-7, 2)), -3);
    EXPECT_EQ(TruncateToBigInt(BigRational(7, 2)), 3);
    EXPECT_EQ(ToDouble(PowerOfTwo(1023)), std::ldexp(1.0, 1023));
    // The largest double lies just below 2^1024, so 2^5000 becomes infinity with the sign kept.
    EXPECT_EQ(ToDouble(PowerOfTwo(5000)), HUGE_VAL);
    EXPECT_EQ(ToDouble(-PowerOfTwo(5000)), -HUGE_VAL);
}

TEST(BigNumTest, RatioIsTheQuotientWithinItsLastBits) {
    const struct {
        BigInt numerator;
        BigInt denominator;
    } cases[] = {
        {1, 2},
        {0, 5},
        {3, 7},
        {-3, 7},
        {Big("123456789012345678901234567890"), Big("987654321098765432109876543210")},
        {Big("1" + std::string(200, '0')), Big("3" + std::string(200, '0'))},
        {Big("999999999999999999999999999999999999"), Big("1000000000000000000000000000000000000")},
        {Big("1" + std::string(60, '0')), 7},
    };
    for (const auto& c : cases) {
        const double exact = BigRational(c.numerator, c.denominator).get_d();
        // The tolerance is relative, a few units in the last place of a double. For 0/5 it is
        // zero, so that quotient must be exact.
        EXPECT_NEAR(Ratio(c.numerator, c.denominator), exact, std::fabs(exact) * 8e-16)
            << ToDecimalText(c.numerator) << " / " << ToDecimalText(c.denominator);
    }
    EXPECT_EQ(Ratio(Big("1" + std::string(100, '0')), Big("1" + std::string(100, '0'))), 1.0);
    // The quotient may leave the range of a double at either end: 1/2^5000 becomes 0, and 2^5000/3
    // becomes infinity.
    EXPECT_EQ(Ratio(1, PowerOfTwo(5000)), 0.0);
    EXPECT_EQ(Ratio(PowerOfTwo(5000), 3), HUGE_VAL);
}

}  // namespace
}  // namespace platform
