#pragma once
// Holder of the achievement rows; row i belongs to achievement counter i.

#include <vector>

#include "state/achievement.h"

class ETCTable {
  public:
    std::vector<Achievement> list;
};
