#include "combat/pet/pet_combat_scene.h"

#include "engine/scene.h"
#include "state/player_data.h"

namespace {

std::vector<engine::Vector3> ToVectors(const std::vector<PetCombatValues::Point>& points) {
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (const PetCombatValues::Point& p : points) out.push_back({p.x, p.y, 0});
    return out;
}

}  // namespace

PetCombat* PetCombatScene::Build(engine::GameObject* field, const PetCombatValues& v, PlayerData* player) {
    auto* roster = field->scene()->CreateObject("PetCombat", field)->AddComponent<PetCombat>();
    roster->pet_pos = ToVectors(v.pet_pos);
    roster->pet_pos_WorldBoss = ToVectors(v.pet_pos_WorldBoss);
    roster->petSize = {v.PetSize, v.PetSize};
    roster->pet_Bullet = v.pet_Bullet;
    if (player) player->relayoutPets = [roster] { roster->InitPetCombat(); };
    return roster;
}
