#pragma once
// The rules of the pets in play (the record's List_activePet, in the order they entered play): the
// codex panel's toggle, which makes room by taking out the earliest pet, and the grant, which only
// ever adds while there is room.

#include <cstdint>
#include <vector>

class ActivePetList {
  public:
    // At most this many pets are in play.
    static constexpr int32_t DefaultCount_activePet = 3;

    static bool Contains(const std::vector<int32_t>& list, int32_t pet);
    // A pet in play leaves; any other enters, after the earliest one left when the list is full.
    static void TogglePanel(std::vector<int32_t>& list, int32_t pet);
    // A new or repeated grant: the pet enters while there is room; a pet in play stays in play.
    static void AddGranted(std::vector<int32_t>& list, int32_t pet);
};
