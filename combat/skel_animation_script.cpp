/*
 * Ties a looping skeletal animation to an animator state: AttachTo registers a callback, and
 * entering the state starts the animation at the set speed.
 */
#include "combat/skel_animation_script.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/skeleton_animation.h"

void SkelAnimationScript::AttachTo(engine::Animator& animator, const std::string& state) const {
    // The callback owns this copy, so later changes to the original do not reach it.
    const SkelAnimationScript script = *this;
    const engine::Animator* owner = &animator;
    animator.AddStateEnterBehaviour(state,
                                    [script, owner](const std::string&) { script.OnStateEnter(*owner); });
}

void SkelAnimationScript::OnStateEnter(const engine::Animator& animator) const {
    auto* figure = animator.gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (figure == nullptr) {
        engine::Log::Error("SkelAnimationScript: no skeletal figure on " + animator.gameObject()->name());
        return;
    }
    figure->SetAnimation(kTrack, animationName, true)->timeScale = speed;
}
