/*
 * Gives a fresh record 13 false free-entrance entries; the header's initialisers set the rest.
 */
#include "state/player_save_data.h"

PlayerSaveData::PlayerSaveData() : dr_freeEntrance_dungeon(kCreatedFreeEntranceCount, false) {}
