/*
 * Records a granted pet by its list index first, so the bonus refresh and the save both include
 * it.
 */
#include "growth/game_util_pet.h"

#include "growth/active_pet_list.h"
#include "growth/growth_services.h"
#include "state/player_data.h"

namespace GameUtil {

void TogglePet(const Equip& pet) {
    ActivePetList::AddGranted(PlayerData::Record().List_activePet, pet.IndexOfList);
    GrowthServices::RefreshEquipBonus();
    GrowthServices::Save();
}

}  // namespace GameUtil
