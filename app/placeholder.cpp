#include "app/placeholder.h"

#include <cmath>
#include <cstdint>

engine::Color PlaceholderColour(std::string_view spriteName) {
    // FNV-1a over the name picks a hue; saturation and value stay in a readable middle band.
    uint32_t hash = 2166136261u;
    for (char c : spriteName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const float hue = static_cast<float>(hash % 360u);
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.60f + static_cast<float>((hash >> 17) % 30u) / 100.0f;

    const float chroma = value * saturation;
    const float h = hue / 60.0f;
    const float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    const float m = value - chroma;
    return {r + m, g + m, b + m, 1};
}
