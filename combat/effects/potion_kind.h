#pragma once
// The three potion kinds: the entry of each in remain_potion, BuffArray and the potion rows.

#include <cstdint>

#include "state/potion_table.h"

enum class PotionKind : int32_t { Red, Green, Yellow };

// Red doubles the attack, green shortens the attack interval, yellow doubles the gold of drops.
inline constexpr int32_t kPotionKindCount = static_cast<int32_t>(kPotionRows.size());
