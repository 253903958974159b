/*
 * Cross-fades the boss's figure to a named state. The animator is looked up when first needed and
 * kept in `anim`; if none is found, SetAnim logs an error and changes nothing.
 */
#include "combat/world_boss/wb_animator.h"

#include <string>

#include "engine/log.h"

engine::Animator* WB_Animator::Anim() {
    if (anim == nullptr && pivot != nullptr) anim = pivot->GetComponent<engine::Animator>();
    if (anim == nullptr) anim = gameObject()->GetComponent<engine::Animator>();
    return anim;
}

void WB_Animator::SetAnim(std::string_view state, float fade) {
    engine::Animator* animator = Anim();
    if (animator == nullptr) {
        engine::Log::Error("WB_Animator: no animator for the state \"" + std::string(state) + "\"");
        return;
    }
    animator->CrossFade(state, fade);
}
