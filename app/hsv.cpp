/*
 * Converts a colour to hue, saturation and value and back by six hue sectors; alpha is not carried
 * through.
 */
#include "app/hsv.h"

#include <algorithm>
#include <cmath>

Hsv ToHsv(engine::Color c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float range = high - low;
    float h = 0;
    if (range > 0) {
        // Adding 6 before the fmod keeps the hue from going negative: red 1, green 0, blue 0.5
        // gives -0.5 + 6 = 5.5.
        if (high == c.r) h = std::fmod((c.g - c.b) / range + 6, 6.0f);
        else if (high == c.g) h = (c.b - c.r) / range + 2;
        else h = (c.r - c.g) / range + 4;
    }
    return {h, high > 0 ? range / high : 0, high};
}

engine::Color FromHsv(Hsv c) {
    const float chroma = c.v * c.s;
    const float x = chroma * (1 - std::fabs(std::fmod(c.h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    // The remainder wraps a hue of exactly 6 round to sector 0, red.
    switch (static_cast<int>(c.h) % 6) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    const float m = c.v - chroma;
    return {r + m, g + m, b + m, 1};
}
