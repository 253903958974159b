#include "combat/world_boss/wb_tab.h"

#include <string>

#include "combat/combat_services.h"
#include "combat/world_boss/wb_table_loader.h"
#include "engine/log.h"
#include "platform/bignum.h"
#include "server/net_const.h"
#include "state/player_save_data.h"
#include "state/unit_math.h"

namespace {

constexpr int32_t kRankPriceSouls = 10;
constexpr const char* kRankPricePrefix = "현재랭킹 예상 보상\n<color=#FF39D8>영혼석 ";
constexpr const char* kSoulCountSuffix = "개</color>";
constexpr const char* kRemainHPPrefix = "남은체력 ";
constexpr const char* kBossName = "푸른늑대";
constexpr const char* kNameTitlePrefix = "월드보스 - ";
constexpr const char* kNameLinePrefix = "월드보스 이름 : ";
constexpr const char* kLevelPrefix = "월드보스 레벨 : ";
constexpr const char* kHPMaxPrefix = "월드보스 최대 HP : ";
constexpr const char* kChallengePrefix = "도전시 <color=#FF39D8>영혼석 ";
constexpr const char* kClearPrefix = "처치시 <color=#FF39D8>영혼석 ";
constexpr const char* kOfferSuffix = "개</color> 획득 가능";

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

// The stored hit points as a short text; a stored text that is not a decimal shows the level's full
// hit points.
std::string RemainingHPText(const std::string& stored, const WB_LevelRow& row) {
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
    SetText(RankPrice_IFSOUL, kRankPricePrefix + std::to_string(kRankPriceSouls) + kSoulCountSuffix);
    const PlayerSaveData* record = CombatServices::Record();
    if (record == nullptr) return;
    const WB_LevelRow row = WB_TableLoader::GetData(record->WB_LEVEL);
    SetText(RemainHP, kRemainHPPrefix + RemainingHPText(record->WB_NOW_HP, row));
    SetText(WB_Name_01, std::string(kNameTitlePrefix) + kBossName);
    SetText(WB_Name_02, std::string(kNameLinePrefix) + kBossName);
    SetText(WB_Level, kLevelPrefix + std::to_string(record->WB_LEVEL));
    SetText(WB_HPMAX, kHPMaxPrefix + row.HP_MAX_unitStr);
    SetText(WB_IFSOUL_CHALAGE, kChallengePrefix + std::to_string(row.TryPrice) + kOfferSuffix);
    SetText(WB_IFSOUL_CLEAR, kClearPrefix + std::to_string(row.CompletePrice) + kOfferSuffix);
}

platform::Form WB_TAB::MakeRankForm(const std::string& platformUserName, const std::string& userAesId,
                                    int32_t higherStage) {
    return {{std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()},
            {std::string(NetConst::PHP_AES_UserID), platformUserName + "_" + userAesId},
            {std::string(kScoreField), std::to_string(higherStage)},
            {std::string(NetConst::PHP_FTYPE), std::string(kRankOperation)}};
}

void WB_TAB::SendWBRankData() {
    if (!links.isGuest || links.isGuest()) return;
    const PlayerSaveData* record = CombatServices::Record();
    if (record == nullptr || !links.platformUserName || !links.postForm) {
        engine::Log::Warning("WB_TAB: no record, sign-in or server link; the score is not sent");
        return;
    }
    const platform::Form form =
        MakeRankForm(links.platformUserName(), record->UserAESID, record->HigherStage);
    StartSequence(RankPostRoutine(links.postForm(NetConst::PHP_RANK_SAVE, form)));
}

engine::Sequence WB_TAB::RankPostRoutine(std::shared_ptr<platform::HttpCall> call) {
    if (call == nullptr) co_return;
    const platform::HttpReply reply = co_await engine::Reply(call);
    // The player is told nothing either way; the log keeps a failed post.
    if (!reply.ok) engine::Log::Warning("WB_TAB: the score post failed: " + reply.error);
}
