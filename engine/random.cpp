/*
 * Steps one shared 64-bit state and scrambles it into 32-bit numbers. Every distribution draws
 * through NextUInt, so one extra draw anywhere shifts all the numbers after it.
 */
#include "engine/random.h"

#include <algorithm>

namespace engine {
namespace {

// PCG32 (XSH RR) constants.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
// value() takes the top 24 bits: every result is exact in a float, and both 0 and 1 occur.
constexpr int kValueBits = 24;
constexpr float kValueScale = 1.0f / static_cast<float>((1u << kValueBits) - 1);

uint64_t SeededState(uint32_t seed) {
    uint64_t state = 0;
    state = state * kMultiplier + kIncrement;
    state += seed;
    return state * kMultiplier + kIncrement;
}

}  // namespace

// Draws made before any InitState follow the default seed.
uint64_t Random::state_ = SeededState(kDefaultSeed);

void Random::InitState(uint32_t seed) {
    state_ = SeededState(seed);
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, which is undefined, into 0 when the rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

// The threshold is 2^32 mod bound. For bound 10 it is 6: dropping 0 to 5 leaves 4294967290 values,
// a multiple of 10. Bound 0 would divide by zero.
uint32_t Random::Below(uint32_t bound) {
    // Rejects the low values that would make some results more likely.
    uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

float Random::value() {
    return static_cast<float>(NextUInt() >> (32 - kValueBits)) * kValueScale;
}

float Random::Range(float a, float b) {
    float r = a + (b - a) * value();
    // Rounding can carry the result just past an end; the clamp brings it back.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The difference is taken in 64 bits, since b - a can overflow an int.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, which fixes the order of the three draws.
        Vector3 p{value() * 2 - 1, value() * 2 - 1, value() * 2 - 1};
        if (p.sqrMagnitude() <= 1) return p;
    }
}

}  // namespace engine
