/*
 * Reads one ranking entry and fails with the reader's message if a required number is not read.
 * The id and nickname are optional, and RankRecevier::Init replaces an empty name.
 */
#include "social/rank_data.h"

#include "platform/json_reader.h"

platform::Result<RankData> RankData::FromJson(const platform::Json& json) {
    RankData data;
    platform::JsonReader reader(json, "rank");
    reader.Read("aes", data.aes)
        .Read("nickname", data.nickname)
        .Required("score", data.score)
        .Required("rank", data.rank);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    return data;
}
