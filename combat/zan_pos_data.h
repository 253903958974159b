#pragma once
// One place the heroine can be moved to: the parent she stands under, her world position and her
// local scale there.

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"

struct ZanPosData {
    std::string DataName;
    engine::GameObject* SetParentPivot = nullptr;
    engine::Vector3 Save_Pos;
    engine::Vector3 Save_Scale = engine::Vector3::one();
};
