#pragma once
// An equipment row that dresses the heroine in another skin.

#include <string>

#include "state/equip.h"

struct Cloth : Equip {
    std::string clothStringData;
};
