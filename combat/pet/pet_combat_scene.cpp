/*
 * Turns the parsed pet scene values into a live PetCombat component under the field, and ties its
 * layout to the player record.
 */
#include "combat/pet/pet_combat_scene.h"

#include "engine/scene.h"
#include "state/player_data.h"

PetCombat* PetCombatScene::Build(engine::GameObject* field, const PetCombatValues& v, PlayerData* player) {
    auto* roster = field->scene()->CreateObject("PetCombat", field)->AddComponent<PetCombat>();
    roster->pet_pos.assign(v.pet_pos.begin(), v.pet_pos.end());
    roster->pet_pos_WorldBoss.assign(v.pet_pos_WorldBoss.begin(), v.pet_pos_WorldBoss.end());
    roster->petSize = {v.PetSize, v.PetSize};
    roster->pet_Bullet = v.pet_Bullet;
    // Without a player no callback is set, and only direct InitPetCombat calls lay the pets out.
    if (player) player->relayoutPets = [roster] { roster->InitPetCombat(); };
    return roster;
}
