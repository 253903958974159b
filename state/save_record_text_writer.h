#pragma once
// The save record's pretty text written field by field, without building a JSON value: byte for
// byte the JSON library's text of PlayerSaveJson::ToJson with four-space indents.

#include <string>

#include "state/player_save_data.h"

class SaveRecordTextWriter {
  public:
    static std::string Write(const PlayerSaveData& record);
};
