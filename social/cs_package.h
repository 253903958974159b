#pragma once
// The packages that a "CS" gift action names by code: the offer flag each one takes and the goods it
// grants in order, or the panel it opens.

#include <cstdint>
#include <string_view>
#include <vector>

#include "state/player_save_data.h"

struct CsPackage {
    enum class GrantKind { Dia, Soul, Potion, Item, AddPet, ShowServerTime, OpenRecovery };
    struct Grant {
        GrantKind kind;
        int32_t amount = 0;  // diamonds, souls or potions of each colour; the equipment list position
    };

    int32_t code = 0;
    // The one-time or daily offer flag set to false (taken); nullptr for packages without one.
    bool PlayerSaveData::*flag = nullptr;
    std::vector<Grant> grants;

    // The package of a code, or nullptr for a code that names none.
    static const CsPackage* Find(int32_t code);
};
