#pragma once
// The game's one random source, seeded so a run can be repeated: the generator (PCG32) and every
// distribution are our own, so a seed gives the same numbers with any compiler and library.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class Random {
  public:
    static constexpr uint32_t kDefaultSeed = 0;

    static void InitState(uint32_t seed);
    // Uniform in [a, b], both ends included (either order).
    static float Range(float a, float b);
    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform inside the ball of radius 1.
    static Vector3 insideUnitSphere();
    // Fisher-Yates with this generator.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Below(static_cast<uint32_t>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    // The raw 32-bit output.
    static uint32_t NextUInt();

  private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    static uint32_t Below(uint32_t bound);

    static uint64_t state_;
};

}  // namespace engine
