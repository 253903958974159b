#include "shell/scrolling_spt.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

void ScrollingSpt::Start() {
    render = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (render != nullptr) savedOffset = render->textureOffset;
}

void ScrollingSpt::Update() {
    if (render == nullptr) return;
    const float travelled = engine::Time::time() * scrollSpeed;
    // floor rather than truncation keeps the offset in [0, 1) when the strip runs backwards too.
    render->textureOffset = {savedOffset.x, travelled - std::floor(travelled)};
}

void ScrollingSpt::OnDisable() {
    if (render != nullptr) render->textureOffset = savedOffset;
}
