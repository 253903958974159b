#pragma once
// An attendance cycle row: its days in order (row 0 the first cycle, row 1 the live cycle).

#include <string>
#include <vector>

#include "state/attend_item.h"
#include "state/base_scriptable.h"

struct AttendData : BaseScriptable {
    std::string info;
    std::vector<AttendItem> list;
};
