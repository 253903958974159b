#pragma once
// The world boss tab: the boss, its level, its hit points and the souls on offer, and the post of the
// player's score to the game server's ranking.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/link.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/http_client.h"

class WB_TAB : public engine::Component, public engine::Singleton<WB_TAB> {
  public:
    static constexpr std::string_view kRankOperation = "SETRANK";
    static constexpr std::string_view kScoreField = "WBscore";

    engine::GameObject* WB_Group = nullptr;
    engine::GameObject* WB_RankBoard = nullptr;
    engine::GameObject* WB_BattleBoard = nullptr;
    engine::Text* RankPrice_IFSOUL = nullptr;
    engine::Text* RemainHP = nullptr;
    engine::Text* WB_Name_01 = nullptr;
    engine::Text* WB_Name_02 = nullptr;
    engine::Text* WB_Level = nullptr;
    engine::Text* WB_HPMAX = nullptr;
    engine::Text* WB_IFSOUL_CHALAGE = nullptr;
    engine::Text* WB_IFSOUL_CLEAR = nullptr;

    // What the score post needs from the sign-in and the server link (built elsewhere). An empty one
    // stands for a part not in the scene: no score is sent.
    struct Links {
        // The player plays as a guest (GameInitialize.loginType "Guest").
        engine::Link<bool()> isGuest{"WB_TAB.isGuest"};
        // The signed-in platform account's user name.
        engine::Link<std::string()> platformUserName{"WB_TAB.platformUserName"};
        // Posts the form to a path below the server's base address (GameUtil.MakeServerUrl).
        std::function<std::shared_ptr<platform::HttpCall>(std::string_view path, const platform::Form& form)>
            postForm;
    } links;

    void Open_WB_Tab();
    // Nothing for a guest; the reply is awaited but not read.
    void SendWBRankData();
    // The score form, fields in the order the server reads them.
    static platform::Form MakeRankForm(const std::string& platformUserName, const std::string& userAesId,
                                       int32_t higherStage);

  private:
    engine::Sequence RankPostRoutine(std::shared_ptr<platform::HttpCall> call);
};
