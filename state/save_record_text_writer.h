#pragma once
// The save record's pretty text written field by field, without building a JSON value: byte for
// byte the JSON library's text of PlayerSaveJson::ToJson with four-space indents.

#include <string>
#include <string_view>

#include "state/player_save_data.h"

class SaveRecordTextWriter {
  public:
    static std::string Write(const PlayerSaveData& record);

    // The envelope the server keeps a record in, as the JSON library writes it with four-space
    // indents: "BlockUser" false, "UserID", "AES_UserID", "SaveDateTime" and the record as "data".
    // Written into `out`, emptied first; its buffer is kept, so a text written again and again
    // allocates only when it outgrows it.
    static void WriteEnvelope(std::string_view userId, std::string_view aesId, std::string_view saveTime,
                              const PlayerSaveData& record, std::string& out);
};
