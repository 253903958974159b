// The world boss tab's texts and the score post.

#include <algorithm>
#include <memory>
#include <string>

#include "combat/world_boss/wb_tab.h"
#include "combat/world_boss/wb_table_loader.h"
#include "platform/fake_http_client.h"
#include "server/net_const.h"
#include "shell/localization.h"
#include "wb_scene_test.h"

namespace worldbosstest {
namespace {

// Puts a fake HTTP client behind the tab's links. Everything the tab needs from outside, the guest
// check, the user name and the post, comes through `links`, so a test can change the player's
// kind, take a link away or script a reply.
class WorldBossTabTest : public WorldBossSceneTest {
  protected:
    // Only a prefix for the URL that the score test compares; the posts themselves end in the fake
    // client.
    static constexpr const char* kBase = "http://127.0.0.1:9/";

    WorldBossTabTest() {
        // Replies are handed over as frames run, so a test that waits for the outcome of a post
        // has to run frames after sending it.
        pollerId = scene.AddFramePoller([this] { http.Poll(); });
        NetConst::settings.allowedkey = "ABCDEFGHIJK";
        // Reads `guest` at the time of the call, so a test can flip the flag after the fixture is
        // built.
        tab->links.isGuest = [this] { return guest; };
        tab->links.platformUserName = [] { return std::string("Rin"); };
        tab->links.postForm = [this](std::string_view path, const platform::Form& form) {
            return http.Post(kBase + std::string(path), form);
        };
        // The id and score the post is expected to carry: the name and id are joined to
        // "Rin_aesid==", and 321 is sent as the text "321".
        record().UserAESID = "aesid==";
        record().HigherStage = 321;
    }
    // The poller uses `http`, which is destroyed before the base's scene, so it has to be removed
    // here. The settings outlive the fixture and are cleared for the next test.
    ~WorldBossTabTest() override {
        scene.RemoveFramePoller(pollerId);
        NetConst::settings = {};
    }

    platform::FakeHttpClient http;
    int pollerId = 0;
    bool guest = false;
    // The base class is complete before this initialiser runs, so the screen and its tab already
    // exist.
    WB_TAB* tab = wb.tab;
};

TEST_F(WorldBossTabTest, OpeningShowsTheLevelTheBossAndTheSoulsOnOffer) {
    struct Case {
        int32_t level;
        const char* tryText;
        const char* clearText;
    };
    // Level 3 is two steps above level 1: 30 + 2 x 3 = 36 souls for a try and 1500 + 2 x 150 =
    // 1800 for a clear.
    for (const Case& c : {Case{1, "도전시 <color=#FF39D8>영혼석 30개</color> 획득 가능",
                               "처치시 <color=#FF39D8>영혼석 1500개</color> 획득 가능"},
                          Case{3, "도전시 <color=#FF39D8>영혼석 36개</color> 획득 가능",
                               "처치시 <color=#FF39D8>영혼석 1800개</color> 획득 가능"}}) {
        SCOPED_TRACE(c.level);
        record().WB_LEVEL = c.level;
        // Shown again in each round, because opening the tab hides it; without this the check
        // below would pass on a board that was hidden anyway.
        tab->WB_RankBoard->SetActive(true);
        tab->Open_WB_Tab();
        EXPECT_TRUE(tab->WB_Group->activeSelf());
        EXPECT_FALSE(tab->WB_RankBoard->activeSelf());
        EXPECT_EQ(tab->RankPrice_IFSOUL->text, "현재랭킹 예상 보상\n<color=#FF39D8>영혼석 10개</color>");
        EXPECT_EQ(tab->WB_Name_01->text, "월드보스 - 푸른늑대");
        EXPECT_EQ(tab->WB_Name_02->text, "월드보스 이름 : 푸른늑대");
        EXPECT_EQ(tab->WB_Level->text, "월드보스 레벨 : " + std::to_string(c.level));
        // Compared with the table's own text, so this checks that the row of the right level is
        // used, not how large numbers are written.
        EXPECT_EQ(tab->WB_HPMAX->text,
                  "월드보스 최대 HP : " + WB_TableLoader::GetData(c.level).HP_MAX_unitStr);
        EXPECT_EQ(tab->WB_IFSOUL_CHALAGE->text, c.tryText);
        EXPECT_EQ(tab->WB_IFSOUL_CLEAR->text, c.clearText);
    }
}

TEST_F(WorldBossTabTest, TheLinesFollowThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* tryText;
    };
    const Case cases[] = {{"EN", "World boss: Blue Wolf", "Challenge it: <color=#FF39D8>30 Souls</color>"},
                          {"JP", "ワールドボス名 : 青い狼", "挑戦で<color=#FF39D8>魂石 30個</color>獲得可能"},
                          {"CHT", "世界首領名稱 : 藍狼", "挑戰可獲得<color=#FF39D8>靈魂石 30個</color>"},
                          {"CHS", "世界首领名称 : 蓝狼", "挑战可获得<color=#FF39D8>灵魂石 30个</color>"}};
    record().WB_LEVEL = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the tab is opened again: the texts are checked as that opening writes them.
        Localization::SetLanguage(c.language);
        tab->Open_WB_Tab();
        EXPECT_EQ(tab->WB_Name_02->text, c.name);
        EXPECT_EQ(tab->WB_IFSOUL_CHALAGE->text, c.tryText);
        // These lines are not spelled out for each language. They only have to be free of Korean,
        // which is enough to catch one that ignores the language.
        for (const engine::Text* line : {tab->RankPrice_IFSOUL, tab->RemainHP, tab->WB_Name_01, tab->WB_Level,
                                         tab->WB_HPMAX, tab->WB_IFSOUL_CLEAR}) {
            // Hangul syllables are U+AC00 to U+D7A3: UTF-8 lead bytes 0xEA to 0xED.
            const bool korean = std::any_of(line->text.begin(), line->text.end(), [](char b) {
                // The cast is needed where char is signed: there the byte 0xEA is negative and
                // would never reach the range. Kana and the common Han characters lead with 0xE3
                // to 0xE9 and continuation bytes stop at 0xBF, so neither counts as Korean.
                return static_cast<unsigned char>(b) >= 0xEA && static_cast<unsigned char>(b) <= 0xED;
            });
            EXPECT_FALSE(korean) << line->text;
        }
    }
}

// The record keeps the hit points as text. "12e5" must not be read as 12 or as 1200000, and an
// empty text must not be shown as 0.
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
    // Stops the test on a mismatch, because the lines below index the four fields by position.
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
    // Cleared so that the next call gets past the guest check and meets the missing post link
    // instead. The last call has no links at all, not even the guest check.
    guest = false;
    tab->links.postForm = nullptr;
    tab->SendWBRankData();
    tab->links = {};
    tab->SendWBRankData();
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(WorldBossTabTest, AFailedPostIsOnlyLogged) {
    http.On({.url = "PHP/SetRank.php"}).Fail("connection refused");
    // A copy taken before the post, to compare the score with afterwards.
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
