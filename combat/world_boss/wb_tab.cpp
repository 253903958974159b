/*
 * Fills the world boss tab's captions from the player's record and posts the player's score to the
 * game server. Opening the tab takes the stored level's row from WB_TableLoader and joins
 * translated texts with the record's and the row's numbers. The post is separate from that:
 * SendWBRankData checks the links, builds the form and starts a sequence that waits for the reply.
 */
#include "combat/world_boss/wb_tab.h"

#include <string>

#include "combat/world_boss/wb_table_loader.h"
#include "combat/world_boss/wb_text_keys.h"
#include "engine/log.h"
#include "platform/bignum.h"
#include "server/net_const.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/unit_math.h"

namespace {

constexpr int32_t kRankPriceSouls = 10;
void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// The stored hit points as a short text; a stored text that is not a decimal shows the level's full
// hit points.
std::string RemainingHPText(const std::string& stored, const WB_LevelRow& row) {
    // Parsed as a big integer because hit points soon outgrow a signed 64-bit number: level 7
    // already has about 1.14 x 10^19.
    const auto hp = platform::ParseBigInt(stored);
    if (hp) return UnitMath::BigToText(hp.Value());
    engine::Log::Error("WB_TAB: the stored world boss hit points \"" + stored +
                       "\" are not a decimal number; the level's full hit points are shown");
    return row.HP_MAX_unitStr;
}

}  // namespace

void WB_TAB::Open_WB_Tab() {
    if (WB_Group) WB_Group->SetActive(true);
    if (WB_RankBoard) WB_RankBoard->SetActive(false);
    namespace K = WB_TextKeys;
    SetText(RankPrice_IFSOUL, GameUtil::ReplaceCount(kRankPriceSouls, T(K::RankPrice)));
    const PlayerSaveData& record = PlayerData::Record();
    // The loader clamps the level to 1..920, so there is a row for whatever the record holds.
    // Level 3, for example, gives 2.25 x 10^18 hit points, 36 souls to challenge and 1800 to
    // clear.
    const WB_LevelRow row = WB_TableLoader::GetData(record.WB_LEVEL);
    const std::string bossName = T(K::BossName);
    SetText(RemainHP, T(K::RemainHP) + " " + RemainingHPText(record.WB_NOW_HP, row));
    SetText(WB_Name_01, T(K::TitlePrefix) + " " + bossName);
    SetText(WB_Name_02, T(K::NameLine) + " " + bossName);
    SetText(WB_Level, T(K::Level) + " " + std::to_string(record.WB_LEVEL));
    SetText(WB_HPMAX, T(K::HPMax) + " " + row.HP_MAX_unitStr);
    SetText(WB_IFSOUL_CHALAGE, GameUtil::ReplaceCount(row.TryPrice, T(K::ChallengeSouls)));
    SetText(WB_IFSOUL_CLEAR, GameUtil::ReplaceCount(row.CompletePrice, T(K::ClearSouls)));
}

platform::Form WB_TAB::MakeRankForm(const std::string& platformUserName, const std::string& userAesId,
                                    int32_t higherStage) {
    return {{std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()},
            {std::string(NetConst::PHP_AES_UserID), platformUserName + "_" + userAesId},
            {std::string(kScoreField), std::to_string(higherStage)},
            {std::string(NetConst::PHP_FTYPE), std::string(kRankOperation)}};
}

void WB_TAB::SendWBRankData() {
    // Without the guest link nobody can tell whether the player is a guest, so that case ends here
    // too, with no log line.
    if (!links.isGuest || links.isGuest()) return;
    const PlayerSaveData& record = PlayerData::Record();
    if (!links.platformUserName || !links.postForm) {
        engine::Log::Warning("WB_TAB: no sign-in or server link; the score is not sent");
        return;
    }
    const platform::Form form = MakeRankForm(links.platformUserName(), record.UserAESID, record.HigherStage);
    // The sequence gets its own share of the call, which keeps the call alive after this method
    // returns.
    StartSequence(RankPostRoutine(links.postForm(NetConst::PHP_RANK_SAVE, form)));
}

engine::Sequence WB_TAB::RankPostRoutine(std::shared_ptr<platform::HttpCall> call) {
    if (call == nullptr) co_return;
    const platform::HttpReply reply = co_await engine::Reply(call);
    // The player is told nothing either way; the log keeps a failed post.
    if (!reply.ok) engine::Log::Warning("WB_TAB: the score post failed: " + reply.error);
}
