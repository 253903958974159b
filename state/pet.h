#pragma once
// An equipment row that fights beside the heroine with a share of her attack.

#include "state/equip.h"

struct Pet : Equip {
    PetType petType = PetType::Attack;
    float ratio_Attack = 0.0f;
    float ratio_Rate = 0.0f;
    float ratio_Cri = 0.0f;
    float ratio_Crid = 0.0f;
};
