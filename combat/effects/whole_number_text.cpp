#include "combat/effects/whole_number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Room for the digits of the largest float, its sign and the terminator.
constexpr size_t kBufferSize = 48;
// Whole numbers below this in size are exact 64-bit integers.
constexpr double kInt64Bound = 9.2e18;

}  // namespace

std::string WholeNumberText::Of(float x) {
    std::string text;
    Append(text, x);
    return text;
}

void WholeNumberText::Append(std::string& into, float x) {
    if (!std::isfinite(x)) {
        into += '0';
        return;
    }
    // Halves away from zero; -0 becomes 0.
    const double rounded = std::round(x);
    char buffer[kBufferSize];
    if (std::fabs(rounded) < kInt64Bound) {
        into.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(rounded)).ptr);
        return;
    }
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    into += buffer;
}
