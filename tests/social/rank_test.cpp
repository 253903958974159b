/*
 * Tests the rank page: how it loads the top list and the player's own standing, keeps both replies
 * in PlayerPrefs, and renews them on a stored countdown. Opening the page uses the kept replies or
 * asks for them, and the countdown drops them when it runs out while the page is open. RankTest
 * scripts the replies, counts requests and reads the drawn lines; LiveRankTest uses the scene's
 * own server. Login type, cache and countdown all live in PlayerPrefs, so tests set the keys they
 * depend on before running frames.
 */
#include "social/rank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "shell/localization.h"
#include "tests/social/social_server_scene.h"

namespace socialtest {
namespace {

// Builds a top list reply whose scores fall with rank: rank 1 has 999, rank 2 has 998. Rank 2 has
// an empty nickname, to exercise the substitute name.
std::string Entries(int count) {
    platform::Json list = platform::Json::array();
    for (int rank = 1; rank <= count; ++rank) {
        list.push_back({{"aes", ""},
                        {"nickname", rank == 2 ? "" : "p" + std::to_string(rank)},
                        {"score", 1000 - rank},
                        {"rank", rank}});
    }
    return platform::DumpJson(list);
}

struct ScriptedRankClient {
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
};

// The holder of the fake is the first base, so the client exists before SocialServerScene is
// constructed with it.
class RankTest : protected ScriptedRankClient, public SocialServerScene {
  protected:
    RankTest() : SocialServerScene(fake) {
        // Guests are refused the page, and without this key the countdown stands still.
        engine::PlayerPrefs::SetString("LoginType", "Google");
        fake->On({.field = "FTYPE", .value = "GETRANK100"}).Reply(Entries(40));
        fake->On({.field = "FTYPE", .value = "GETPERCENTMY"})
            .Reply(R"({"totalCount":1000,"myRank":25,"myScore":77})");
    }
    // Counts from the start of the test, so a check for no new request compares with an earlier
    // count or expects the same number again.
    int Sent(const std::string& operation) const {
        int count = 0;
        for (const platform::FakeRequest& request : fake->Requests()) {
            const std::string* type = request.Field("FTYPE");
            count += type != nullptr && *type == operation ? 1 : 0;
        }
        return count;
    }
    // Lines are hidden rather than removed, so only active ones count.
    int ShownLines() const {
        int shown = 0;
        for (const RankRecevier* line : rank->rrList) shown += line->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // Gives an empty text while the notice is hidden, so text left over from an earlier notice
    // cannot satisfy a check.
    std::string NoticeText() const {
        return notice->Group_Notice->activeSelf() ? notice->Btn_Notice_Text->text : "";
    }

    Rank* rank = Rank::Create(canvas);
};

TEST_F(RankTest, FirstOpeningRequestsBothThenTheTimerRefreshesOnceAndCaches) {
    rank->OpenRankPage();
    RunFrames(1);
    // The timer was out: the open page drops the fresh cache, asks again and starts the 15 minutes.
    EXPECT_EQ(Sent("GETRANK100"), 2);
    EXPECT_EQ(Sent("GETPERCENTMY"), 2);
    RunFrames(4);
    // The reply is stored as received, which lets it be compared with the scripted text.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Rank::kTop100Key), Entries(40));
    // The first of the five frames starts the countdown at 900 and the other four take off 0.025
    // each, leaving 899.9.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat(Rank::kResetKey), Rank::kRefreshSeconds - 4 * kFrame, 1e-3);
    EXPECT_EQ(ShownLines(), 40);
    EXPECT_FLOAT_EQ(rank->scrollRect->contentSize().y, 40 * Rank::kLineHeight);
    // Rank 25 of 1000 is 2.5 percent.
    EXPECT_EQ(rank->Text_PercentValue->text, "2.5%");
    EXPECT_EQ(rank->Text_RankValue->text, "25");
    EXPECT_EQ(rank->Text_ScoreValue->text, "77");

    rank->pivot->SetActive(false);
    rank->OpenRankPage();  // cached: nothing is asked
    RunFrames(4);
    EXPECT_EQ(Sent("GETRANK100"), 2);
    EXPECT_EQ(ShownLines(), 40);
}

TEST_F(RankTest, RunOutTimerDropsTheCacheOnlyWhileThePageIsOpen) {
    engine::PlayerPrefs::SetString(Rank::kTop100Key, Entries(3));
    engine::PlayerPrefs::SetString(Rank::kMyRankKey, R"({"totalCount":10,"myRank":3,"myScore":1})");
    // Two frames' worth of time, so the countdown runs out well within the ten frames below while
    // the page is closed.
    engine::PlayerPrefs::SetFloat(Rank::kResetKey, 0.05f);
    RunFrames(10);
    EXPECT_EQ(Sent("GETRANK100"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Rank::kTop100Key), Entries(3));
    rank->OpenRankPage();
    // The three kept lines appear at once, before any frame has run. The next frames find the
    // countdown out, drop them and fetch the list of 40.
    EXPECT_EQ(ShownLines(), 3);
    EXPECT_EQ(rank->Text_RankValue->text, "3");
    EXPECT_EQ(Sent("GETRANK100") + Sent("GETPERCENTMY"), 0);
    RunFrames(5);
    EXPECT_EQ(Sent("GETRANK100"), 1);
    EXPECT_EQ(ShownLines(), 40);
    // The seconds are cut, not rounded: just under 900 reads 899.
    EXPECT_EQ(rank->ResetTime->text, "Refresh in 899s");
}

TEST_F(RankTest, TimerStandsStillWithoutLoginOrWhileCombatIsPaused) {
    engine::PlayerPrefs::SetFloat(Rank::kResetKey, 10);
    combat->isCombatPause = true;
    // Forty frames are one second; a running countdown would show 9.
    RunFrames(40);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(Rank::kResetKey), 10);
    combat->isCombatPause = false;
    engine::PlayerPrefs::DeleteKey("LoginType");
    RunFrames(40);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(Rank::kResetKey), 10);
}

// A stored countdown past the refresh period (a damaged preference) counts down from the period.
TEST_F(RankTest, AStoredTimerPastTheRefreshPeriodCountsDownFromIt) {
    // At 1e30 a float is too coarse to register a step of 0.025, so without the limit such a
    // countdown would never move. 901 lies just past the period.
    for (const float stored : {1e30f, 3.4e38f, 901.0f}) {
        engine::PlayerPrefs::SetFloat(Rank::kResetKey, stored);
        engine::LogCapture log;
        RunFrames(2);
        // Both frames count here, giving 900 - 0.05 = 899.95.
        EXPECT_NEAR(engine::PlayerPrefs::GetFloat(Rank::kResetKey), Rank::kRefreshSeconds - 2 * kFrame, 1e-3)
            << stored;
        EXPECT_EQ(rank->ResetTime->text, "Refresh in 899s") << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << stored;
    }
}

// The countdown text follows the whole second shown and a change of language within one.
TEST_F(RankTest, TheCountdownTextFollowsItsSecondAndTheLanguage) {
    // One frame leaves 9.985, shown as 9. The two language changes fall within that same second,
    // so the text must be rebuilt although its number is unchanged.
    engine::PlayerPrefs::SetFloat(Rank::kResetKey, 10.01f);
    RunFrames(1);
    EXPECT_EQ(rank->ResetTime->text, "Refresh in 9s");
    // The language is shared static state, so it is put back after the change.
    const std::string language = Localization::language();
    Localization::SetLanguage("JP");
    RunFrames(1);
    EXPECT_EQ(rank->ResetTime->text, "9秒後に更新");
    Localization::SetLanguage(language);
    RunFrames(1);
    EXPECT_EQ(rank->ResetTime->text, "Refresh in 9s");
    // One more second takes 9.935 to 8.935.
    RunFrames(40);
    EXPECT_EQ(rank->ResetTime->text, "Refresh in 8s");
}

TEST_F(RankTest, LinesShowNameScoreAndPlaceColour) {
    rank->RefreshLoadRank100(Entries(11));
    struct Case {
        size_t line;
        const char* name;
        engine::Color colour;
    };
    const engine::Color gold{1.0f, 248.0f / 255, 0.0f, 1.0f};
    const engine::Color copper{213.0f / 255, 103.0f / 255, 62.0f / 255, 1.0f};
    // Line indexes start at 0 and ranks at 1: ranks 1 to 3 are gold, 4 to 10 copper, and 11 onward
    // white. Both sides of each border are covered, and index 1 shows the substitute for an empty
    // name, spelled as the page spells it.
    const Case cases[] = {{0, "p1", gold},    {1, "unkown user name", gold},
                          {2, "p3", gold},    {3, "p4", copper},
                          {9, "p10", copper}, {10, "p11", engine::Color::white()}};
    for (const Case& c : cases) {
        const RankRecevier* line = rank->rrList[c.line];
        EXPECT_EQ(line->PlayerNickName->text, c.name);
        EXPECT_EQ(line->PlayerRank->text, std::to_string(c.line + 1));
        EXPECT_EQ(line->PlayerRank->color, c.colour) << c.line;
    }
    EXPECT_EQ(rank->rrList[0]->PlayerRankPoint->text, Text("UI_DEFAULT_124") + " 999");
}

TEST_F(RankTest, OwnStandingTexts) {
    struct Case {
        const char* reply;
        const char* percent;
        const char* rankText;
    };
    // An empty reply means no standing and gives dashes. A total of zero allows no percentage, so
    // that text is a dash while the rank still shows 0.
    const Case cases[] = {
        {R"({"totalCount":1000,"myRank":25,"myScore":7})", "2.5%", "25"},
        {"", "-", "-"},
        {R"({"totalCount":0,"myRank":0,"myScore":0})", "-", "0"},
    };
    for (const Case& c : cases) {
        rank->RefreshLoadMyRank(c.reply);
        EXPECT_EQ(rank->Text_PercentValue->text, c.percent) << c.reply;
        EXPECT_EQ(rank->Text_RankValue->text, c.rankText) << c.reply;
    }
    rank->RefreshLoadMyRank("not json");  // leaves the standing as it was
    // The 0 comes from the last case above. Unlike an empty reply, unreadable text does not reset
    // the standing.
    EXPECT_EQ(rank->Text_RankValue->text, "0");
}

TEST_F(RankTest, UnreadableTopListKeepsTheLines) {
    rank->RefreshLoadRank100(Entries(5));
    // An empty reply is among them: here it keeps the lines, whereas for the player's own standing
    // it resets the texts.
    for (const char* reply : {"", "{}", "[{\"rank\": \"x\"}]", "SessionExpire"}) {
        rank->RefreshLoadRank100(reply);
        EXPECT_EQ(ShownLines(), 5) << reply;
        EXPECT_EQ(rank->Top100.size(), 5u) << reply;
    }
}

TEST_F(RankTest, BanReplyStoresNothingAndClosesThePageForGood) {
    for (const char* ban : {"BanUser Do Not Incount Rank", "BanUsareadyBanUser Do Not Incount Rank"}) {
        SCOPED_TRACE(ban);
        // The ban is kept in the record's version, so the second pass needs an ordinary version to
        // begin unbanned.
        record().version = 1;
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString("LoginType", "Google");
        // Time left on the countdown keeps it from running out and sending requests of its own
        // during the test.
        engine::PlayerPrefs::SetFloat(Rank::kResetKey, 100);
        fake->On({.field = "FTYPE", .value = "GETRANK100"}).Reply(ban);
        rank->OpenRankPage();
        RunFrames(4);
        EXPECT_EQ(record().version, Rank::kBannedVersion);
        // Were the ban reply cached, the next opening would take it for a list.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Rank::kTop100Key));
        rank->pivot->SetActive(false);
        // Taken after the ban, so that neither reopening the page nor calling LoadRank100 directly
        // may add a request.
        const int sent = Sent("GETRANK100");
        rank->OpenRankPage();
        EXPECT_EQ(NoticeText(), Text("UI_NOTICE_010"));
        EXPECT_FALSE(rank->pivot->activeSelf());
        rank->LoadRank100();
        RunFrames(4);
        EXPECT_EQ(Sent("GETRANK100"), sent);
    }
}

TEST_F(RankTest, GuestGetsTheNoticeAndNoRequest) {
    // Replaces the login type set by the fixture before the page is first opened.
    engine::PlayerPrefs::SetString("LoginType", "Guest");
    rank->OpenRankPage();
    RunFrames(4);
    EXPECT_EQ(NoticeText(), Text("UI_NOTICE_002"));
    EXPECT_FALSE(rank->pivot->activeSelf());
    EXPECT_EQ(Sent("GETRANK100") + Sent("GETPERCENTMY"), 0);
}

class LiveRankTest : public SocialServerScene {};

TEST_F(LiveRankTest, PlayerWithoutScoreSeesAnEmptyListAndDashes) {
    engine::PlayerPrefs::SetString("LoginType", "Google");
    engine::PlayerPrefs::SetFloat(Rank::kResetKey, 100);
    Rank* rank = Rank::Create(canvas);
    rank->OpenRankPage();
    // Both replies arrive separately, so the wait needs both keys before the page is read.
    ASSERT_TRUE(RunUntil([] {
        return engine::PlayerPrefs::HasKey(Rank::kTop100Key) && engine::PlayerPrefs::HasKey(Rank::kMyRankKey);
    }));
    EXPECT_TRUE(rank->Top100.empty());
    EXPECT_EQ(rank->Text_RankValue->text, "-");
}

}  // namespace
}  // namespace socialtest
