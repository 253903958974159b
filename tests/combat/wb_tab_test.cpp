// The world boss tab's texts and the score post.

#include <memory>
#include <string>

#include "combat/world_boss/wb_tab.h"
#include "combat/world_boss/wb_table_loader.h"
#include "platform/fake_http_client.h"
#include "server/net_const.h"
#include "wb_scene_test.h"

namespace worldbosstest {
namespace {

class WorldBossTabTest : public WorldBossSceneTest {
  protected:
    static constexpr const char* kBase = "http://127.0.0.1:9/";

    WorldBossTabTest() {
        pollerId = scene.AddFramePoller([this] { http.Poll(); });
        NetConst::settings.allowedkey = "ABCDEFGHIJK";
        tab->links.isGuest = [this] { return guest; };
        tab->links.platformUserName = [] { return std::string("Rin"); };
        tab->links.postForm = [this](std::string_view path, const platform::Form& form) {
            return http.Post(kBase + std::string(path), form);
        };
        record().UserAESID = "aesid==";
        record().HigherStage = 321;
    }
    ~WorldBossTabTest() override {
        scene.RemoveFramePoller(pollerId);
        NetConst::settings = {};
    }

    platform::FakeHttpClient http;
    int pollerId = 0;
    bool guest = false;
    WB_TAB* tab = wb.tab;
};

TEST_F(WorldBossTabTest, OpeningShowsTheLevelTheBossAndTheSoulsOnOffer) {
    struct Case {
        int32_t level;
        const char* tryText;
        const char* clearText;
    };
    for (const Case& c : {Case{1, "도전시 <color=#FF39D8>영혼석 30개</color> 획득 가능",
                               "처치시 <color=#FF39D8>영혼석 1500개</color> 획득 가능"},
                          Case{3, "도전시 <color=#FF39D8>영혼석 36개</color> 획득 가능",
                               "처치시 <color=#FF39D8>영혼석 1800개</color> 획득 가능"}}) {
        SCOPED_TRACE(c.level);
        record().WB_LEVEL = c.level;
        tab->WB_RankBoard->SetActive(true);
        tab->Open_WB_Tab();
        EXPECT_TRUE(tab->WB_Group->activeSelf());
        EXPECT_FALSE(tab->WB_RankBoard->activeSelf());
        EXPECT_EQ(tab->RankPrice_IFSOUL->text, "현재랭킹 예상 보상\n<color=#FF39D8>영혼석 10개</color>");
        EXPECT_EQ(tab->WB_Name_01->text, "월드보스 - 푸른늑대");
        EXPECT_EQ(tab->WB_Name_02->text, "월드보스 이름 : 푸른늑대");
        EXPECT_EQ(tab->WB_Level->text, "월드보스 레벨 : " + std::to_string(c.level));
        EXPECT_EQ(tab->WB_HPMAX->text,
                  "월드보스 최대 HP : " + WB_TableLoader::GetData(c.level).HP_MAX_unitStr);
        EXPECT_EQ(tab->WB_IFSOUL_CHALAGE->text, c.tryText);
        EXPECT_EQ(tab->WB_IFSOUL_CLEAR->text, c.clearText);
    }
}

TEST_F(WorldBossTabTest, RemainingHitPointsComeFromTheRecord) {
    struct Case {
        const char* stored;
        std::string shown;
    };
    for (const Case& c : {Case{"1000000000000000000", UnitMath::BigToText(mpz_class("1000000000000000000"))},
                          Case{"12450000", UnitMath::BigToText(12450000)},
                          // Not a decimal: the level's full hit points.
                          Case{"12e5", WB_TableLoader::GetData(1).HP_MAX_unitStr},
                          Case{"", WB_TableLoader::GetData(1).HP_MAX_unitStr}}) {
        SCOPED_TRACE(c.stored);
        record().WB_NOW_HP = c.stored;
        tab->Open_WB_Tab();
        EXPECT_EQ(tab->RemainHP->text, "남은체력 " + c.shown);
    }
}

TEST_F(WorldBossTabTest, TheScorePostCarriesItsFieldsInOrder) {
    tab->SendWBRankData();
    ASSERT_EQ(http.Requests().size(), 1u);
    const platform::FakeRequest& sent = http.Requests().front();
    EXPECT_EQ(sent.url, std::string(kBase) + "PHP/SetRank.php");
    ASSERT_EQ(sent.FieldNames(), (std::vector<std::string>{"allowedkey", "AES_UserID", "WBscore", "FTYPE"}));
    EXPECT_EQ(sent.form[0].value, "ABCDEFGHIJK");
    EXPECT_EQ(sent.form[1].value, "Rin_aesid==");
    EXPECT_EQ(sent.form[2].value, "321");
    EXPECT_EQ(sent.form[3].value, "SETRANK");
    RunFrames(2);
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(WorldBossTabTest, AGuestOrAMissingLinkSendsNothing) {
    guest = true;
    tab->SendWBRankData();
    guest = false;
    tab->links.postForm = nullptr;
    tab->SendWBRankData();
    tab->links = {};
    tab->SendWBRankData();
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(WorldBossTabTest, AFailedPostIsOnlyLogged) {
    http.On({.url = "PHP/SetRank.php"}).Fail("connection refused");
    const PlayerSaveData before = record();
    engine::LogCapture log;
    tab->SendWBRankData();
    RunFrames(2);
    EXPECT_EQ(LinesContaining(log, "the score post failed: connection refused"), 1);
    EXPECT_EQ(record().HigherStage, before.HigherStage);
    EXPECT_FALSE(combat->isCombatPause);
}

}  // namespace
}  // namespace worldbosstest
