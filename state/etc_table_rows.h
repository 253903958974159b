#pragma once
// The achievement and attendance rows, as the table loader fills them; achievement row i belongs to
// achievement counter i.

#include <vector>

#include "state/achievement.h"
#include "state/attend_data.h"

struct ETCTableRows {
    std::vector<Achievement> list;
    // The attendance rows, which the calendar takes when the game is entered.
    std::vector<AttendData> AttendList;
};
