#include "state/save_record_float.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace {

constexpr size_t kFloatTextSize = 32;

}  // namespace

// JSON has no infinity or NaN, and a record holding one could never be read back, so they are
// written as 0.
double SaveRecordFloat::Value(const char* key, float value) {
    if (!std::isfinite(value)) {
        engine::Log::Error(std::string("save record field \"") + key + "\" is not a finite number; written as 0");
        return 0.0;
    }
    char text[kFloatTextSize];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}
