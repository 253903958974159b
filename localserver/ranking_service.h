#pragma once
// The ranking: "PHP/SetRank.php" keeps each player's best score, "GETRANK100" lists the top
// entries and "GETPERCENTMY" gives one player's place.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"

namespace localserver {

class RankingService {
  public:
    static constexpr std::int64_t kTopCount = 100;

    explicit RankingService(ServerStore& store) : store_(store) {}

    // "AES_UserID" is "{nickname}_{aes}"; the key is the part after the last "_" (Base64 holds
    // none), so a nickname may hold "_" itself.
    Reply SetRank(const FormRequest& form);
    // [{"aes", "nickname", "score", "rank"}, ...] best first; "aes" is always empty, since a
    // player's key is enough to load or overwrite the player's record.
    Reply GetRank100(const FormRequest& form);
    // {"totalCount", "myRank", "myScore"}, or empty text for a player without a score.
    Reply GetPercentMy(const FormRequest& form);

  private:
    ServerStore& store_;
};

}  // namespace localserver
