#pragma once
// The boss information panel of the dungeon panel: the boss, its stage, time and hit points, and the
// two items it may drop.

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct BossInfo {
    // The texts and picture of one drop item; its group hides for an empty drop.
    struct GetableItem {
        engine::GameObject* group = nullptr;
        engine::Text* title = nullptr;
        engine::Image* Spt = nullptr;
        engine::Text* Name = nullptr;
        engine::Text* Option1 = nullptr;
        engine::Text* Option2 = nullptr;
        engine::Text* GetPer = nullptr;
    };

    engine::GameObject* pivot_BossInfo = nullptr;
    engine::Image* BossInfo_Spt = nullptr;
    engine::Text* BossInfo_BigName = nullptr;
    engine::Text* BossInfo_Name = nullptr;
    engine::Text* BossInfo_ReqireStage = nullptr;
    engine::Text* BossInfo_Timer = nullptr;
    engine::Text* BossInfo_HP = nullptr;
    GetableItem BossInfo_GetableItem01;
    GetableItem BossInfo_GetableItem02;
};
