#pragma once
// The scene's one pet roster: lays the pets out (those in play in normal combat, every owned pet in
// the world boss mode) and copies the heroine's values into their stats. Each pet then fights on its
// own (PetObject).

#include <memory>
#include <vector>

#include "combat/pet/pet_bullet_template.h"
#include "combat/pet/pet_object.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/singleton.h"
#include "state/pet.h"

class PetCombat : public engine::Component, public engine::Singleton<PetCombat> {
  public:
    // One per row of ItemTable.pets, in the same order; made by the first layout after the table loads.
    std::vector<PetObject*> pets;
    // Positions in the roster's space: taken in order by the pets in play, and one per pet in the
    // world boss mode.
    std::vector<engine::Vector3> pet_pos;
    std::vector<engine::Vector3> pet_pos_WorldBoss;
    // Drawn size of a pet, in the roster's units.
    engine::Vector2 petSize{1, 1};
    // The projectile every pet throws.
    PetBulletTemplate pet_Bullet;

    // Called when the game is entered, the equipment bonuses are recomputed, a pet is toggled or the
    // world boss screen opens or closes.
    void InitPetCombat() { LayoutPets(); }
    // Nothing on the first-login screen or while combat is paused outside the world boss mode.
    void LayoutPets();

  private:
    // Makes or removes pet objects until there is one per table row.
    void MatchTable(const std::vector<std::shared_ptr<Pet>>& rows);
};
