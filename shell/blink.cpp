/*
 * While startBlinking is set, each Update advances two timers: the short one flips the sprite's
 * visibility, the total one ends the blink.
 */
#include "shell/blink.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

void Blink::Update() {
    if (!startBlinking) return;
    auto* render = gameObject()->GetComponent<engine::SpriteRenderer>();
    spriteBlinkingTotalTimer += engine::Time::deltaTime();
    // Tested before the flip, so the last frame cannot hide the sprite again.
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        startBlinking = false;
        spriteBlinkingTotalTimer = 0;
        // Ends visible whatever phase the blink stopped in.
        if (render != nullptr) render->SetEnabled(true);
        return;
    }
    spriteBlinkingTimer += engine::Time::deltaTime();
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        spriteBlinkingTimer = 0;
        if (render != nullptr) render->SetEnabled(!render->enabled());
    }
}
