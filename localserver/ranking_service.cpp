/*
 * Answers the three ranking requests from the store, each inside one store transaction. SetRank
 * splits the posted id into nickname and key and hands the score over under that key; GetPercentMy
 * later looks a player up by the key, so it expects the bare key and not the combined id.
 */
#include "localserver/ranking_service.h"

#include "localserver/protocol.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace localserver {

Reply RankingService::SetRank(const FormRequest& form) {
    const std::string& rank_id = form.Required(Protocol::kAesUserId);
    // Scores outside 0 to 2147483647 are not accepted.
    std::int64_t score =
        form.RequiredInteger(Protocol::kWorldBossScore, 0, std::numeric_limits<std::int32_t>::max());
    // "a_b_KEY" gives nickname "a_b" and key "KEY"; "KEY" alone gives an empty nickname. "abc_"
    // leaves no key and is refused below, before the store is touched.
    std::size_t split = rank_id.rfind('_');
    std::string nickname = split == std::string::npos ? std::string() : rank_id.substr(0, split);
    std::string aes = split == std::string::npos ? rank_id : rank_id.substr(split + 1);
    if (aes.empty()) throw BadRequest("field AES_UserID holds no player key");
    store_.Transaction([&] { store_.KeepBestScore(aes, nickname, score); });
    return Reply::Ok("rank saved");
}

Reply RankingService::GetRank100(const FormRequest&) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::vector<RankEntry> entries = store_.Transaction([&] { return store_.TopRanks(kTopCount); });
    for (const RankEntry& entry : entries) {
        nlohmann::ordered_json row;
        row["aes"] = "";
        row["nickname"] = entry.nickname;
        row["score"] = entry.score;
        row["rank"] = entry.rank;
        list.push_back(std::move(row));
    }
    // Nicknames are refused unless UTF-8, but an earlier server kept any: their bad bytes are
    // replaced rather than failing the list of every player.
    return Reply::Ok(list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

Reply RankingService::GetPercentMy(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    auto place = store_.Transaction([&] { return store_.PlaceOf(aes); });
    if (!place) return Reply::Ok("");
    nlohmann::ordered_json reply;
    reply["totalCount"] = place->total_count;
    reply["myRank"] = place->rank;
    reply["myScore"] = place->score;
    return Reply::Ok(reply.dump());
}

}  // namespace localserver
