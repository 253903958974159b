#pragma once
// GameUtil's pet helper for the reward paths (stage, attendance, mail, ad and codex purchase grants):
// puts a granted pet into play when there is room, never taking a pet out of play.

#include "state/equip.h"

namespace GameUtil {

// Adds the pet to the record's pets in play while fewer than three are, then recomputes the equipment
// bonuses (which lays the pets out again) and saves.
void TogglePet(const Equip& pet);

}  // namespace GameUtil
