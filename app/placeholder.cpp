#include "app/placeholder.h"

#include <cstdint>

#include "app/hsv.h"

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
    return FromHsv({hue / 60.0f, saturation, value});
}
