#pragma once
// Values the state benchmarks share: big numbers of a given size and a record of a player well into
// the game.

#include <gmpxx.h>

#include <cstdint>

#include "state/player_save_data.h"

namespace bench {

// A number of exactly `groups` three-digit groups with varied digits.
mpz_class NumberOfGroups(int64_t groups);

// A record of a player well into the game, with per-row lists as long as the tables and this many
// purchase lines in its log.
PlayerSaveData PlayedRecord(int64_t logLines);

}  // namespace bench
