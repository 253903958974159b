/*
 * Edits a caller's list of pets, oldest first, in which order of entry decides who makes room.
 */
#include "growth/active_pet_list.h"

#include <algorithm>

bool ActivePetList::Contains(const std::vector<int32_t>& list, int32_t pet) {
    return std::find(list.begin(), list.end(), pet) != list.end();
}

// With 1, 2, 3 in play, toggling 2 leaves 1, 3, while toggling 4 gives 2, 3, 4. A list already
// over the limit is trimmed from the front until the new pet fits.
void ActivePetList::TogglePanel(std::vector<int32_t>& list, int32_t pet) {
    if (Contains(list, pet)) {
        list.erase(std::remove(list.begin(), list.end(), pet), list.end());
        return;
    }
    while (static_cast<int32_t>(list.size()) >= DefaultCount_activePet) list.erase(list.begin());
    list.push_back(pet);
}

void ActivePetList::AddGranted(std::vector<int32_t>& list, int32_t pet) {
    if (!Contains(list, pet) && static_cast<int32_t>(list.size()) < DefaultCount_activePet)
        list.push_back(pet);
}
