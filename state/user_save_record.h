#pragma once
// The server's envelope of a saved record: who it belongs to, when it was saved, and the record.

#include <string>

#include "state/player_save_data.h"

struct UserSaveRecord {
    bool BlockUser = false;
    std::string UserID;
    std::string AES_UserID;
    std::string SaveDateTime;
    PlayerSaveData data;
};
