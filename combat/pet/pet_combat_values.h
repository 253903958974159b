#pragma once
// The scene values of the pets, read from the data resource "scene/combat_pets.json": where the pets
// stand in normal play and in the world boss mode (field units, the field's own space), their drawn
// size and the projectile they throw.

#include <string_view>
#include <vector>

#include "combat/pet/pet_bullet_template.h"
#include "platform/result.h"
#include "state/scene_box.h"

struct PetCombatValues {
    // Taken in order by the pets in play; at least as many as pets may be in play at once.
    std::vector<ScenePoint> pet_pos;
    // One per pet of the table, in table order.
    std::vector<ScenePoint> pet_pos_WorldBoss;
    float PetSize = 0;
    PetBulletTemplate pet_Bullet;
};

class PetCombatSceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat_pets.json";

    // Every value must be present and of its type; sizes and the speed above 0, enough positions.
    static platform::Result<PetCombatValues> Parse(std::string_view text);
    static platform::Result<PetCombatValues> Load();
};
