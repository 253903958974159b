#pragma once
// A picture of the game's content as the registry knows it: its name and native size. No art ships;
// the renderer draws a placeholder for the name.

#include <string>

#include "engine/math.h"

struct Sprite {
    std::string name;  // empty for the fallback picture: draws as a plain tinted rect
    engine::Vector2 size{};
};

// One entry of the registry: the name it is found by, and the picture.
struct NameToSprite {
    std::string NameID;
    Sprite SpriteID;
};
