/*
 * Pins how large numbers become short and full texts: digits are cut into groups of three from the
 * right, the group count picks a unit letter, and the short text keeps the top group plus up to
 * two decimals from the group below. Tables of fixed cases give exact texts, and sweeps over many
 * sizes compare UnitMath's results with texts rebuilt from the decimal digits. One reference goes
 * through NumberText; the other, ShortTextFromEveryDigit, does its own cutting and shares just the
 * UnitSuffix letters.
 */
#include "state/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "state/unit_math.h"
#include "state/unit_suffix.h"

namespace {

TEST(NumberTextTest, DecimalGroupingReversesEachGroup) {
    struct Case {
        std::string digits;
        std::vector<std::string> groups;
    };
    // The lowest group comes first and its digits run backwards: "1234567" is cut into 1, 234 and
    // 567 and stored as "765", "432", "1". A caller must reverse each group before reading it as a
    // number.
    const Case cases[] = {
        {"0", {"0"}},
        {"999", {"999"}},
        {"1000", {"000", "1"}},
        {"1234567", {"765", "432", "1"}},
        {"123456", {"654", "321"}},
        {"18446744073709551615", {"516", "155", "907", "370", "447", "644", "81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(NumberText::DecimalGrouping(c.digits), c.groups);
    }
}

TEST(NumberTextTest, UnitLettersFollowTheGroupCount) {
    struct Case {
        std::size_t groups;
        std::string letter;
    };
    // One group has no letter, so "a" belongs to two groups, "z" to 27, "A" to 28 and "Z" to 53.
    // Double letters start at 54, and from 60 on the answer stays "ag".
    const Case cases[] = {
        {0, ""},   {1, ""},   {2, "a"},   {3, "b"},   {27, "z"},  {28, "A"},
        {48, "U"}, {53, "Z"}, {54, "aa"}, {60, "ag"}, {61, "ag"}, {500, "ag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        EXPECT_EQ(UnitSuffix::ForGroupCount(c.groups), c.letter);
    }
    // Counts 1 to 60 need this many entries: one empty text, 26 small letters, 26 capitals and the
    // seven from "aa" to "ag".
    EXPECT_EQ(UnitSuffix::list.size(), 60u);
}

TEST(NumberTextTest, ShortTextOfUnsignedAndBigValues) {
    struct Case {
        std::string digits;
        std::string text;
    };
    // Decimals are cut off, never rounded: 1999 gives "1.99a". They are dropped when the group
    // below is under 10, so 1009 gives "1a", but a zero in the second place stays, as in "1.10a"
    // for 1100.
    const Case cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1a"},
        {"1009", "1a"},
        {"1010", "1.01a"},
        {"1099", "1.09a"},
        {"1100", "1.10a"},
        {"1999", "1.99a"},
        {"12000", "12a"},
        {"12005", "12a"},
        {"12045", "12.04a"},
        {"12450", "12.45a"},
        {"12450000", "12.45b"},
        {"123456789", "123.45b"},
        {"999999999999", "999.99c"},
        {"18446744073709551615", "18.44f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(UnitMath::BigToText(mpz_class(c.digits)), c.text);
        EXPECT_EQ(UnitMath::ULongToText(std::stoull(c.digits)), c.text);
    }
}

TEST(NumberTextTest, ShortTextOfVeryLargeValuesUsesTheLastLetters) {
    mpz_class value;
    // 10^78 has 79 digits, which makes (79 + 2) / 3 = 27 groups and the letter "z". In the same
    // way 10^159 has 54 groups and 10^177 has 60, the last count with a letter of its own.
    mpz_ui_pow_ui(value.get_mpz_t(), 10, 78);
    EXPECT_EQ(UnitMath::BigToText(value), "1z");
    mpz_ui_pow_ui(value.get_mpz_t(), 10, 159);
    EXPECT_EQ(UnitMath::BigToText(value * 25), "25aa");
    mpz_ui_pow_ui(value.get_mpz_t(), 10, 177);
    EXPECT_EQ(UnitMath::BigToText(value), "1ag");
    // Past the table the letter stays at "ag" instead of reading out of range.
    mpz_ui_pow_ui(value.get_mpz_t(), 10, 300);
    EXPECT_EQ(UnitMath::BigToText(value), "1ag");
}

TEST(NumberTextTest, NegativeBigValuesKeepTheirSignInFront) {
    EXPECT_EQ(UnitMath::BigToText(mpz_class(-12450)), "-12.45a");
    EXPECT_EQ(UnitMath::BigToText(mpz_class(-7)), "-7");
    EXPECT_EQ(UnitMath::BigToFullText(mpz_class(-1234)), "-1a 234 ");
}

// The short text worked out from the top groups is the one read off every digit, at every size
// the letters cover and past it, at the edges of each group count and for negatives.
TEST(NumberTextTest, ShortTextOfBigValuesMatchesTheTextOfEveryDigit) {
    // Works on the absolute value and puts the sign back afterwards, so a minus is never counted
    // as a digit when the text is grouped. The mpz_class around abs() turns gmpxx's expression
    // into a number that has get_str().
    auto fromDigits = [](const mpz_class& value) {
        const std::string digits = mpz_class(abs(value)).get_str();
        return (sgn(value) < 0 ? "-" : "") + NumberText::ShortText(digits);
    };
    std::vector<mpz_class> values;
    mpz_class power = 1;  // 1000^(groups - 1)
    for (int groups = 1; groups <= 66; ++groups, power *= 1000) {
        // Each element is wrapped in mpz_class because gmpxx arithmetic yields differing
        // expression types, and a braced list needs a single one. At power 1, power * 1010 - 1 is
        // 1009, the last value before decimals appear.
        for (const mpz_class& v : {mpz_class(power - 1), power, mpz_class(power + 1), mpz_class(power * 9 + 8),
                                   mpz_class(power * 1010 - 1), mpz_class(power * 1099), mpz_class(power * 999999 + 1),
                                   mpz_class(power * 1000 - 1), mpz_class(power * 123456 + power / 7)}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    mpz_class two64;
    mpz_ui_pow_ui(two64.get_mpz_t(), 2, 64);
    // At 2^64 and 2^128 a number starts to need one more 64-bit word, so code that reads the top
    // words directly has its edges here.
    for (const mpz_class& v : {mpz_class(two64 - 1), two64, mpz_class(two64 * two64 - 1), mpz_class(two64 * two64),
                               mpz_class(two64 * two64 * two64 + 1)}) {
        values.push_back(v);
        values.push_back(-v);
    }
    for (const mpz_class& value : values) EXPECT_EQ(UnitMath::BigToText(value), fromDigits(value)) << value.get_str();
}

TEST(NumberTextTest, ShortTextOfUnits) {
    struct Case {
        std::vector<int32_t> step;
        std::string text;
    };
    // Steps hold the lowest group first: {450, 12} means 12450. The letter follows the number of
    // steps even when the top one is zero, so {0, 0} still writes "a", while an empty list writes
    // nothing.
    const Case cases[] = {
        {{5, 12}, "12a"},     {{450, 12}, "12.45a"}, {{45, 12}, "12.04a"}, {{7}, "7"}, {{-5}, "-5"}, {{}, ""},
        {{0, 0}, "a"},  // unnormalised: the empty top writes nothing
        {{0, 0, 1, 2}, "2c"},
    };
    for (const Case& c : cases) {
        Unit unit;
        unit.step = c.step;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnitMath::UnitToText(&unit), c.text);
        EXPECT_EQ(unit.unitStr(), c.text);
        // Read after both calls, so the stored text must match what they returned.
        EXPECT_EQ(unit.UNITSTR, c.text);
    }
    EXPECT_EQ(UnitMath::UnitToText(nullptr), "0");
}

TEST(NumberTextTest, FullTextWritesEveryGroupWithItsLetter) {
    struct Case {
        std::string digits;
        std::string text;
    };
    // With two or more groups each one is followed by its letter and a space, and lower groups
    // keep their zeros. The lowest has no letter, which leaves the trailing space in "1a 000 ". A
    // single group is written bare.
    const Case cases[] = {
        {"0", "0"},
        {"42", "42"},
        {"1000", "1a 000 "},
        {"1234567", "1b 234a 567 "},
        {"1000005", "1b 000a 005 "},
        {"18446744073709551615", "18f 446e 744d 073c 709b 551a 615 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(UnitMath::BigToFullText(mpz_class(c.digits)), c.text);
    }
}

// The texts read the top groups straight from the digits; they must agree with texts built from
// the decimal grouping itself, for every length of number.
TEST(NumberTextTest, TextsAgreeWithTheGroupingForAnyLength) {
    // The fixed seed repeats the same numbers from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    for (std::size_t length = 1; length <= 200; ++length) {
        // The first digit is 1 to 9: a leading zero would make gmpxx read the text as octal and
        // would break the expected length.
        std::string digits(1, static_cast<char>('1' + digit(random) % 9));
        while (digits.size() < length) digits += static_cast<char>('0' + digit(random));
        SCOPED_TRACE(digits);

        std::vector<std::string> groups = NumberText::DecimalGrouping(digits);
        for (std::string& group : groups) std::reverse(group.begin(), group.end());
        const std::size_t n = groups.size();
        // Rounds up: 3 digits make one group, 4 digits make two.
        ASSERT_EQ(n, (length + 2) / 3);

        std::string full = n == 1 ? groups[0] : "";
        // Goes from the top group down to 1 and is skipped for a single group, which takes neither
        // letter nor space.
        for (std::size_t i = n; n > 1 && i >= 1; --i) {
            full += groups[i - 1] + std::string(UnitSuffix::ForGroupCount(i)) + " ";
        }
        const std::string shortText =
            n == 1 ? groups[0] : NumberText::ShortText(std::stoi(groups[n - 1]), std::stoi(groups[n - 2]), n);
        EXPECT_EQ(NumberText::FullText(digits), full);
        EXPECT_EQ(NumberText::ShortText(digits), shortText);
        EXPECT_EQ(UnitMath::BigToText(mpz_class(digits)), shortText);
    }
}

// The short text as first written: every digit, then the top group, two decimals cut from the group
// below and the unit letter; the sign in front.
std::string ShortTextFromEveryDigit(const mpz_class& value) {
    const std::string digits = mpz_class(abs(value)).get_str();
    std::string text;
    if (digits.size() <= 3) {
        text = digits;
    } else {
        // For 12045 there are 2 groups and the top one has 5 - 3 = 2 digits, so top is 12 and
        // second is 45. The branches below then add ".0" and 45 / 10 = 4, giving "12.04a".
        const std::size_t groups = (digits.size() + 2) / 3;
        const std::size_t topLength = digits.size() - 3 * (groups - 1);
        const int top = std::stoi(digits.substr(0, topLength));
        const int second = std::stoi(digits.substr(topLength, 3));
        text = std::to_string(top);
        if (second >= 100) text += "." + std::to_string(second / 10);
        if (second >= 10 && second < 100) text += ".0" + std::to_string(second / 10);
        text += UnitSuffix::ForGroupCount(groups);
    }
    return sgn(value) < 0 ? "-" + text : text;
}

// Both signs of the values at and around every digit-count and group boundary up to 62 groups, of
// every power of two past the 64-bit range and below it, and of top groups with each kind of decimals.
TEST(NumberTextTest, ShortTextFromTheTopGroupsMatchesTheTextFromEveryDigit) {
    std::vector<mpz_class> values = {0, 1, 999, 1000, 1001, 1009, 1010, 1099, 1100};
    mpz_class power = 1;
    for (int digits = 1; digits <= 62 * 3; ++digits, power *= 10) {
        for (int offset : {-1, 0, 1}) values.push_back(power + offset);
        values.push_back(power * 7 + 123456);
    }
    for (int groups = 2; groups <= 62; ++groups) {
        mpz_class below;
        mpz_ui_pow_ui(below.get_mpz_t(), 1000, static_cast<unsigned long>(groups - 2));
        for (int top : {1, 12, 999}) {
            // Adding below - 1 fills every lower group with 999, so any rounding would show: with
            // 3 groups, top 12 and second 99 the value is 12099999, which must read "12.09b" and
            // not "12.10b".
            for (int second : {0, 9, 10, 99, 100, 999}) values.push_back((top * 1000 + second) * below + below - 1);
        }
    }
    for (unsigned long bits = 0; bits <= 620; ++bits) {
        mpz_class two;
        mpz_ui_pow_ui(two.get_mpz_t(), 2, bits);
        values.push_back(two - 1);
        values.push_back(two);
    }
    for (const mpz_class& value : values) {
        // Stopping at the first mismatch keeps one broken rule from printing thousands of
        // failures.
        for (const mpz_class& signedValue : {value, mpz_class(-value)}) {
            ASSERT_EQ(UnitMath::BigToText(signedValue), ShortTextFromEveryDigit(signedValue)) << signedValue.get_str();
        }
    }
    for (uint64_t value : {uint64_t{0}, uint64_t{999}, uint64_t{1000}, uint64_t{999999999999999999},
                           uint64_t{1000000000000000000}, std::numeric_limits<uint64_t>::max()}) {
        // The reference value is built from decimal text, so it doesn't depend on how wide
        // unsigned long is on the platform.
        EXPECT_EQ(UnitMath::ULongToText(value), ShortTextFromEveryDigit(mpz_class(std::to_string(value))));
    }
}

}  // namespace
