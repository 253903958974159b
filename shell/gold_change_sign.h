#pragma once
// Whether a gold change is a gain or a spend.

#include <cstdint>

enum class GoldChangeSign : int32_t { positive, negative };
