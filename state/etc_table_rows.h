#pragma once
// The achievement rows, as the table loader fills them; row i belongs to achievement counter i.

#include <vector>

#include "state/achievement.h"

struct ETCTableRows {
    std::vector<Achievement> list;
};
