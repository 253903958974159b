/*
 * Computes a sprite's world-space box and keeps its named material floats in a map.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>

#include "engine/rect_transform.h"

namespace engine {

// Grows the box over the four transformed corners, so rotation widens it: a 2 by 2 sprite turned
// 45 degrees gets x and y extents of about 1.41.
SpriteRenderer::Bounds SpriteRenderer::bounds() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 lo = m.translation();
    Vector3 hi = lo;
    for (float sx : {-0.5f, 0.5f}) {
        for (float sy : {-0.5f, 0.5f}) {
            Vector3 w = m.MultiplyPoint({sx * size.x, sy * size.y, 0});
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
        }
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

float SpriteRenderer::GetFloat(std::string_view name) const {
    auto it = materialFloats_.find(name);
    return it == materialFloats_.end() ? 0.0f : it->second;
}

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    materialFloats_[std::string(name)] = value;
}

}  // namespace engine
