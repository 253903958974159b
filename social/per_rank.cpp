/*
 * Turns the reply text about the player's own standing into a perRank. Text that is not JSON, or
 * that fails the reader's check of the three required numbers, gives a failure with its message,
 * never a partly filled standing.
 */
#include "social/per_rank.h"

#include "platform/json.h"
#include "platform/json_reader.h"

platform::Result<perRank> perRank::Parse(std::string_view text) {
    const auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("own standing: " + json.Error());
    perRank standing;
    platform::JsonReader reader(json.Value(), "perRank");
    reader.Required("totalCount", standing.totalCount)
        .Required("myRank", standing.myRank)
        .Required("myScore", standing.myScore);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    return standing;
}
