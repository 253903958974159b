#pragma once
// A potion row: a timed buff of the given full duration.

#include "state/base_scriptable.h"

struct Buff : BaseScriptable {
    float remainTime_max = 0.0f;
};
