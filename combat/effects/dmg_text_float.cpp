/*
 * Moves and fades one pooled number view from its animator's progress. Begin records the start and
 * the rise in the parent's space, then LateUpdate applies them each frame until the play state is
 * left.
 */
#include "combat/effects/dmg_text_float.h"

#include <algorithm>

#include "combat/effects/show_dmg_text.h"
#include "engine/ease.h"

void DmgTextFloat::Begin() {
    start_ = transform().localPosition();
    // The rise is upwards in the world.
    const engine::RectTransform* parent = transform().parent();
    const engine::Vector3 up{0, rise, 0};
    // Only the direction and length are converted, not a position, so a scaled or turned parent
    // still gives the same rise in the world.
    riseLocal_ = parent ? parent->worldToLocalMatrix().MultiplyVector(up) : up;
    floating_ = true;
    if (group) group->alpha = 1;
}

void DmgTextFloat::LateUpdate() {
    if (!floating_ || anim == nullptr || group == nullptr) return;
    const bool playing = anim->IsName(ShowDmgText::kPlayState);
    // Outside the play state t is 1, which gives one last frame at full height and alpha 0 before
    // the float stops. Halfway, at t = 0.5, OutQuad gives 0.75, so a rise of 100 has reached 75
    // while alpha is 0.5.
    const float t = playing ? std::clamp(anim->normalizedTime(), 0.0f, 1.0f) : 1.0f;
    transform().SetLocalPosition(start_ + riseLocal_ * engine::Evaluate(engine::Ease::OutQuad, t));
    group->alpha = 1 - t;
    floating_ = playing;
}
