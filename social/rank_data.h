#pragma once
// One entry of the server's top-100 ranking; field names are the JSON keys.

#include <cstdint>
#include <string>

#include "platform/json.h"
#include "platform/result.h"

struct RankData {
    std::string aes;  // the player's key as the server sends it; never shown
    std::string nickname;
    int32_t score = 0;
    int32_t rank = 0;

    static platform::Result<RankData> FromJson(const platform::Json& json);
};
