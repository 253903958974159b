#pragma once
// Builds the pet roster on the combat field from its scene values and has the player record's
// equipment bonus recompute lay the pets out again.

#include "combat/pet/pet_combat.h"
#include "combat/pet/pet_combat_values.h"
#include "engine/game_object.h"

class PlayerData;

class PetCombatScene {
  public:
    // The roster sits at the field's origin, so the positions are field points. Build it after the
    // attack loop, so the pets act after the heroine in a frame.
    static PetCombat* Build(engine::GameObject* field, const PetCombatValues& values, PlayerData* player);
};
