#pragma once
// One view of the damage-number pool: its object, number text, critical label and animator.

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"

struct showDbgGroup {
    engine::GameObject* Text_Obj = nullptr;
    engine::Text* unitstrText = nullptr;
    engine::Text* Text_CriticalText = nullptr;
    // The number text's drop shadow (our Text carries its own shadow distance).
    engine::Text* outlineShadow = nullptr;
    engine::Animator* anim = nullptr;
};
