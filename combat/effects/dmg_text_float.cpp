#include "combat/effects/dmg_text_float.h"

#include <algorithm>

#include "combat/effects/show_dmg_text.h"
#include "engine/ease.h"

void DmgTextFloat::Begin() {
    start_ = transform().position();
    floating_ = true;
    if (group) group->alpha = 1;
}

void DmgTextFloat::LateUpdate() {
    if (!floating_ || anim == nullptr || group == nullptr) return;
    const bool playing = anim->IsName(ShowDmgText::kPlayState);
    const float t = playing ? std::clamp(anim->normalizedTime(), 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(start_ +
                            engine::Vector3{0, rise * engine::Evaluate(engine::Ease::OutQuad, t), 0});
    group->alpha = 1 - t;
    floating_ = playing;
}
