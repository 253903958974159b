#include "state/unit.h"

#include "state/unit_math.h"

const std::string& Unit::unitStr() {
    UNITSTR = UnitMath::UnitToText(this);
    return UNITSTR;
}
