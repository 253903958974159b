#pragma once
// The player's own standing in the ranking; field names are the JSON keys.

#include <cstdint>
#include <string_view>

#include "platform/result.h"

struct perRank {
    int32_t totalCount = 0;
    int32_t myRank = 0;
    int32_t myScore = 0;

    static platform::Result<perRank> Parse(std::string_view text);
};
