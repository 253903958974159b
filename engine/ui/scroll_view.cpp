#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {
namespace {

float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void ScrollView::SetNormalizedPosition(Vector2 position) {
    normalizedPosition_ = {Unit(position.x), Unit(position.y)};
}

Vector2 ScrollView::contentSize() const {
    return content ? content->transform().size() : Vector2{};
}

void ScrollView::SetContentSize(Vector2 size) {
    if (content) content->transform().SetSize(size);
}

}  // namespace engine
