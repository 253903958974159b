#pragma once
// The world boss's figure: its animator, cross-faded between the boss's states, and its shout effect.

#include <string_view>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/singleton.h"

class WB_Animator : public engine::Component, public engine::Singleton<WB_Animator> {
  public:
    engine::GameObject* pivot = nullptr;
    // Found on first use: the one on `pivot`, else the one on this object.
    engine::Animator* anim = nullptr;
    engine::ParticleSystem* ps_forceShout = nullptr;

    void SetAnim(std::string_view state, float fade);
    engine::Animator* Anim();
};
