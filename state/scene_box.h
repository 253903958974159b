#pragma once
// The points and boxes of the scene values (data/scene/*.json), one pair of types for every scene.

#include "engine/math.h"
#include "state/ui_builder.h"

// A point {"x", "y"}: in field units or on the canvas, as its values say.
using ScenePoint = engine::Vector2;

// An anchored position and a size in the parent's space: {"x", "y", "width", "height"}.
struct SceneBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The builder's box at a scene box.
inline UiBuilder::Box ToBox(const SceneBox& box) {
    return {{box.x, box.y}, {box.width, box.height}};
}
