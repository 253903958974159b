#pragma once
// The text of one ability of an equipment row: the codex line at the owned level with the green
// increment of one more level, and the reward popup's line at level 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "state/ability.h"

class ItemAbilityText {
  public:
    // The line at owned level `ownedLevel` (0: not owned) of a row whose top level is `maxLevel`.
    static std::string CodexLine(const Ability& ability, int32_t ownedLevel, int32_t maxLevel);
    // The line at level 1: Default_Status_Value + Level_Per_Status, rounded to a whole number.
    static std::string LevelOneLine(const Ability& ability);
    // The text key of a status's name.
    static std::string_view StatusNameKey(StatusType status);
};
