#pragma once
// Editor-set defaults of a new player and the stat caps; loaded from the scene values file.

#include <cstdint>

struct PlayerDefaultData {
    int32_t Default_StageLevel = 0;
    int32_t Default_ATK_dmg = 0;
    float Default_ATK_rate = 0.0f;
    float Default_ATK_cri = 0.0f;
    float Default_ATK_crid = 0.0f;
    int32_t Default_Money = 0;
    int32_t Default_Dia = 0;
    int32_t Default_Soul = 0;
    int32_t Default_PotionRed = 0;
    int32_t Default_PotionGreen = 0;
    int32_t Default_Orange = 0;
    int32_t StatusLevelMax_Attack = 0;
    int32_t StatusLevelMax_Rate = 0;
    int32_t StatusLevelMax_Cri = 0;
    int32_t StatusLevelMax_Crid = 0;
    int32_t StatusLevelMax_TotalD = 0;
    float AscentKcri = 0.0f;
    float AscentKcrid = 0.0f;
    int32_t Default_ATKCOUNT = 0;
};
