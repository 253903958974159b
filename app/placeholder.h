#pragma once
// No art ships: every sprite is drawn as a tile whose colour is derived from its name, so the same
// sprite always looks the same and different sprites are told apart.

#include <string_view>

#include "engine/math.h"

engine::Color PlaceholderColour(std::string_view spriteName);
