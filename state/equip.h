#pragma once
// An equipment row (item, pet or costume): codex entry, thrown item and level price.

#include <cstdint>
#include <vector>

#include "state/ability.h"
#include "state/base_scriptable.h"
#include "state/table_enums.h"

struct Equip : BaseScriptable {
    EquipTableType Tabletype = EquipTableType::normal;
    EquipGrade grade = EquipGrade::normal;
    int32_t IndexOfMat = 0;
    int32_t MaxLevel = 0;
    std::string Information;
    float PlaySize = 0.0f;
    int32_t GetableStage = 0;
    bool Getable = false;
    ::SoundTarget SoundTarget = ::SoundTarget::BGM01;
    std::vector<Ability> List_ability;
    PriceType Enhance_PriceType = PriceType::Gold;
    int32_t Default_Price = 0;
    int32_t Level_Per_Price = 0;
};
