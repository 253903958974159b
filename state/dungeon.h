#pragma once
// A dungeon row: entry price and stage, boss pictures, rewards and two item drops.

#include <cstdint>
#include <memory>
#include <string>

#include "state/base_scriptable.h"
#include "state/item.h"

struct Dungeon : BaseScriptable {
    float TimeLimit = 0.0f;
    int32_t RequireStage = 0;
    int32_t RecommandStage = 0;
    std::string Sprite_Background_index;
    std::string Sprite_Enemy_index;
    std::string Sprite_Enemy_Thumnail_index;
    float PlaySize = 0.0f;
    int32_t RequireDia = 0;
    int32_t GetMoneyIndex = 0;
    int32_t Dia = 0;
    float Dia_per = 0.0f;
    int32_t Soul = 0;
    float Soul_per = 0.0f;
    std::string DropItem_01_index;  // a TableID, empty for none
    std::shared_ptr<Item> DropItem_01;
    float DropItem_01_Chance = 0.0f;
    std::string DropItem_02_index;
    std::shared_ptr<Item> DropItem_02;
    float DropItem_02_Chance = 0.0f;
    std::string Information;
};
