/*
 * Keeps one pet object per row of the pet table and places those that take part in the current
 * fight. LayoutPets first lets MatchTable bring the object list to the table's length, then goes
 * through both by the same index, setting each pet's data, place, picture, visibility and stats.
 * It can be run again at any time, since it sets these anew for every pet.
 */
#include "combat/pet/pet_combat.h"

#include <algorithm>
#include <string>

#include "combat/combat_services.h"
#include "combat/player_combat.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace {

bool IsInPlay(const PlayerSaveData& record, const Pet& row) {
    const std::vector<int32_t>& active = record.List_activePet;
    return std::find(active.begin(), active.end(), row.IndexOfList) != active.end();
}

bool IsOwned(const PlayerSaveData& record, const Pet& row) {
    const std::vector<int32_t>& levels = record.EquipArray;
    // The sign is checked before the cast, which would turn a negative index into a huge one. A
    // level of 1 or more means owned.
    return row.IndexOfList >= 0 && static_cast<size_t>(row.IndexOfList) < levels.size() &&
           levels[static_cast<size_t>(row.IndexOfList)] >= 1;
}

}  // namespace

void PetCombat::MatchTable(const std::vector<std::shared_ptr<Pet>>& rows) {
    // Surplus objects go from the back, so the remaining ones keep their index and name.
    while (pets.size() > rows.size()) {
        scene()->Destroy(pets.back()->gameObject());
        pets.pop_back();
    }
    while (pets.size() < rows.size()) {
        engine::GameObject* object =
            scene()->CreateObject("Pet_" + std::to_string(pets.size()), gameObject());
        // Stays hidden until LayoutPets finds that the pet takes part.
        object->SetActive(false);
        auto* pet = object->AddComponent<PetObject>();
        pet->sr = object->AddComponent<engine::SpriteRenderer>();
        pet->sr->size = petSize;
        pet->pet_Bullet = pet_Bullet;
        pets.push_back(pet);
    }
}

void PetCombat::LayoutPets() {
    const PlayerCombat& combat = PlayerCombat::Required();
    if (combat.isFirstLoginScreen()) return;
    const bool paused = combat.isCombatPause;
    // The world boss fight counts only while normal combat is paused; any other pause leaves the
    // formation as it is.
    const bool worldBoss = paused && combat.isCombatWorldBoss;
    if (paused && !worldBoss) return;
    const PlayerData& player = PlayerData::Required();
    const ItemTable& items = ItemTable::Required();

    // Has to run before the loop, which indexes the table by pet.
    MatchTable(items.pets);
    const PlayerSaveData& record = player.saveData();
    // The check is a callable that may be unset; that counts as no rage.
    const bool isRage = player.isRageMode && player.isRageMode();
    const std::vector<engine::Vector3>& places = worldBoss ? pet_pos_WorldBoss : pet_pos;
    size_t nextPlace = 0;
    size_t unplaced = 0;
    for (size_t j = 0; j < pets.size(); ++j) {
        PetObject* pet = pets[j];
        pet->data = items.pets[j];
        const Pet& row = *pet->data;
        const bool takesPart = worldBoss ? IsOwned(record, row) : IsInPlay(record, row);
        // In normal combat the active pets close ranks: rows 0, 2 and 5 take places 0, 1 and 2.
        // Against the world boss each row has its own place, so row 5 takes place 5 and unowned
        // pets leave gaps.
        const size_t place = worldBoss ? j : nextPlace;
        pet->isWork = takesPart && place < places.size();
        // Counts pets that should fight but found no position; they are hidden and reported
        // together after the loop.
        if (takesPart && !pet->isWork) ++unplaced;
        if (pet->isWork) {
            pet->transform().SetLocalPosition(places[place]);
            if (!worldBoss) ++nextPlace;
        }
        pet->sr->sprite = row.spt ? CombatServices::SpriteNameView(*row.spt) : std::string_view();
        pet->gameObject()->SetActive(pet->isWork);
        // Hidden pets get their stats too.
        pet->SetStats(player, isRage);
    }
    if (unplaced > 0) {
        engine::Log::Error("PetCombat: " + std::to_string(unplaced) + " pet(s) left out: only " +
                           std::to_string(places.size()) + " positions");
    }
}
