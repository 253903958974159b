#include "platform/bignum.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kDecimal = 10;
constexpr std::uint32_t kWordBits = 32;

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

Result<BigInt> ParseBigInt(std::string_view text) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!IsDigits(digits)) return Fail("not a decimal integer: \"" + std::string(text.substr(0, 40)) + "\"");
    return BigInt(std::string(text), kDecimal);
}

std::string ToDecimalText(const BigInt& value) {
    return value.get_str(kDecimal);
}

BigInt BigIntFromUInt64(std::uint64_t value) {
    BigInt result;
    AssignUInt64(result, value);
    return result;
}

// Built from two 32-bit halves because GMP's own setters take `long`, whose width varies.
void AssignUInt64(BigInt& into, std::uint64_t value) {
    into = static_cast<unsigned long>(value >> kWordBits);
    into <<= kWordBits;
    into += static_cast<unsigned long>(value & std::numeric_limits<std::uint32_t>::max());
}

BigInt BigIntFromInt64(std::int64_t value) {
    // Negate in unsigned arithmetic so the minimum value does not overflow.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    BigInt result = BigIntFromUInt64(magnitude);
    return value < 0 ? BigInt(-result) : result;
}

std::uint64_t SaturatingToUInt64(const BigInt& value) {
    if (sgn(value) <= 0) return 0;
    static const BigInt kMax = BigIntFromUInt64(std::numeric_limits<std::uint64_t>::max());
    if (value >= kMax) return std::numeric_limits<std::uint64_t>::max();
    const BigInt high = value >> kWordBits;
    const BigInt low = value - (high << kWordBits);
    return (static_cast<std::uint64_t>(high.get_ui()) << kWordBits) |
           static_cast<std::uint64_t>(low.get_ui());
}

std::int64_t SaturatingToInt64(const BigInt& value) {
    static const BigInt kMax = BigIntFromInt64(std::numeric_limits<std::int64_t>::max());
    static const BigInt kMin = BigIntFromInt64(std::numeric_limits<std::int64_t>::min());
    if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (value <= kMin) return std::numeric_limits<std::int64_t>::min();
    const std::uint64_t magnitude = SaturatingToUInt64(abs(value));
    return value < 0 ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

double ToDouble(const BigInt& value) {
    // mpz_get_d's result past the double range is system dependent, so decide it here.
    if (mpz_sizeinbase(value.get_mpz_t(), 2) > static_cast<std::size_t>(DBL_MAX_EXP)) {
        return sgn(value) < 0 ? -HUGE_VAL : HUGE_VAL;
    }
    return value.get_d();
}

double Ratio(const BigInt& numerator, const BigInt& denominator) {
    long numeratorExponent = 0;
    long denominatorExponent = 0;
    const double top = mpz_get_d_2exp(&numeratorExponent, numerator.get_mpz_t());
    const double bottom = mpz_get_d_2exp(&denominatorExponent, denominator.get_mpz_t());
    // Both mantissas lie in [0.5, 1), so the exponent difference alone decides the range.
    const long exponent = std::clamp(numeratorExponent - denominatorExponent, static_cast<long>(INT_MIN / 2),
                                     static_cast<long>(INT_MAX / 2));
    return std::ldexp(top / bottom, static_cast<int>(exponent));
}

BigInt PowerOfTwo(std::uint32_t exponent) {
    BigInt result;
    mpz_ui_pow_ui(result.get_mpz_t(), 2, exponent);
    return result;
}

Result<BigInt> TruncateToBigInt(double value) {
    if (!std::isfinite(value)) return Fail("not a finite number");
    return BigInt(value);  // mpz_set_d truncates toward zero
}

BigInt TruncateToBigInt(const BigRational& value) {
    BigInt result;
    mpz_tdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

}  // namespace platform
