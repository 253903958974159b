#pragma once
// Arbitrary-precision numbers for money, hit points and damage: gmpxx types plus the conversions
// the game needs at its edges (decimal text, saturating 64-bit values, truncation).

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

using BigInt = mpz_class;
using BigRational = mpq_class;

// Plain decimal digits with an optional leading "-"; anything else (blanks, "+", "1e5") is an error.
Result<BigInt> ParseBigInt(std::string_view text);
std::string ToDecimalText(const BigInt& value);

BigInt BigIntFromUInt64(std::uint64_t value);
// The same into an existing number, which keeps its storage.
void AssignUInt64(BigInt& into, std::uint64_t value);
BigInt BigIntFromInt64(std::int64_t value);
// The nearest representable value: out-of-range values stop at the type's limits.
std::uint64_t SaturatingToUInt64(const BigInt& value);
std::int64_t SaturatingToInt64(const BigInt& value);
// Plus or minus infinity beyond the double range.
double ToDouble(const BigInt& value);
// numerator / denominator (not 0) within a few units in the last place, from the top 53 bits of each, so
// nothing is allocated; past the double range it is 0 or an infinity.
double Ratio(const BigInt& numerator, const BigInt& denominator);

BigInt PowerOfTwo(std::uint32_t exponent);
// Toward zero; NaN and infinities have no integer and give an error.
Result<BigInt> TruncateToBigInt(double value);
BigInt TruncateToBigInt(const BigRational& value);

}  // namespace platform
