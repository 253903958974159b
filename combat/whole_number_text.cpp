#include "combat/whole_number_text.h"

#include <cmath>
#include <cstdio>

namespace {

// Room for the digits of the largest float, its sign and the terminator.
constexpr size_t kBufferSize = 48;

}  // namespace

std::string WholeNumberText::Of(float x) {
    if (!std::isfinite(x)) return "0";
    char buffer[kBufferSize];
    // "%.0f" rounds halves to even; rounding first keeps them away from zero.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::round(x)));
    const std::string text = buffer;
    return text == "-0" ? "0" : text;
}
