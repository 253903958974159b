#pragma once
// Rounding a computed amount (gold, damage, a shown value) into the unsigned 64-bit range.

#include <cmath>
#include <cstdint>
#include <limits>

// Nearest whole number, halves to the even neighbour (the default rounding mode); negatives and NaN
// give 0, values past the range its top.
inline uint64_t NearestU64(long double value) {
    constexpr long double kTwoTo64 = 18446744073709551616.0L;
    const long double nearest = std::nearbyint(value);
    if (!(nearest > 0.0L)) return 0;
    if (nearest >= kTwoTo64) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(nearest);
}
