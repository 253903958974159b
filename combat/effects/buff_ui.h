#pragma once
// One on-screen widget of a running buff: shown while the buff runs, with its fill and seconds left.

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct BuffUI {
    engine::GameObject* obj_parent = nullptr;
    engine::Image* spt_Icon = nullptr;
    engine::Image* spt_fillamount = nullptr;
    engine::Text* text_remainTime = nullptr;
};
