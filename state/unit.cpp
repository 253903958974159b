/*
 * Makes a Unit's short text from its top two groups and group count; a single group is printed as
 * it is.
 */
#include "state/unit.h"

#include "state/number_text.h"

std::string Unit::ShortText() const {
    if (step.empty()) return "";
    if (step.size() == 1) return std::to_string(step[0]);
    return NumberText::ShortText(step.back(), step[step.size() - 2], step.size());
}

const std::string& Unit::unitStr() {
    UNITSTR = ShortText();
    return UNITSTR;
}
