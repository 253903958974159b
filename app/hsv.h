#pragma once
// Colours as hue (in sixths of a turn, 0..6), saturation and value, for deriving and recolouring them.

#include "engine/math.h"

struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

Hsv ToHsv(engine::Color c);
// The colour, opaque.
engine::Color FromHsv(Hsv c);
