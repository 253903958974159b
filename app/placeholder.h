#pragma once
// The plain tile of a sprite name without a picture: a colour derived from the name, so the same sprite
// always looks the same and different ones are told apart.

#include <string_view>

#include "engine/math.h"

engine::Color PlaceholderColour(std::string_view spriteName);
