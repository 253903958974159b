#pragma once
// The value labels of the stat upgrade panel's status sheet, in sheet line order.

#include <vector>

#include "engine/ui/text.h"

struct StatusGroup {
    std::vector<engine::Text*> list;
};
