#pragma once
// The world boss's level source: every level's row follows a fixed rule, so rows are computed on
// demand instead of read from a table.

#include <cstdint>

#include "combat/world_boss/wb_level_row.h"
#include "engine/component.h"
#include "engine/singleton.h"

class WB_TableLoader : public engine::Component, public engine::Singleton<WB_TableLoader> {
  public:
    // The highest level whose hit points still have a unit letter of their own in the short number
    // text; a higher stored level gets this row (its prices also stay far inside 32 bits).
    static constexpr int32_t kHighestLevel = 920;

    // Levels below 2 give the first level's row.
    static WB_LevelRow GetData(int32_t level);
};
