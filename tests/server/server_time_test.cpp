// The server clock: setting it from replies, running it, the reset countdown, the daily reset check
// and the away reward.

#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/save_reply.h"
#include "server/user_data_forms.h"
#include "shell/localization.h"
#include "state/backup_ring.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

// The check's two waits each end in a frame of their own.
constexpr int kCheckFrames = 3;

// For valid dates only, as the result is read without checking for an error.
platform::DateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return platform::DateTime::FromCivil(year, month, day, hour, minute, second).Value();
}

// Uses a fake client, so the tests drive the clock through its own methods with no server behind
// it.
class ServerTimeTest : public ::testing::Test {
  protected:
    ServerTimeTest() : s(std::make_shared<platform::FakeHttpClient>()) {}
    // The clock at `time` on a device at UTC.
    void SetClock(const platform::DateTime& time) {
        // With an offset of zero the offset clock shows the same time as the server, and the tests
        // can write one time for both. Without this call the scene's device is nine hours ahead.
        s.calendar.SetUtcOffsetSeconds(0);
        ASSERT_TRUE(s.clock->SetServerTime(time.ToServerText()).Ok());
    }
    // Builds the label the clock should show, with both numbers padded to two digits: 0 and 0 give
    // "00" twice, 10 and 45 give "10" and "45", each followed by its localized unit.
    std::string Countdown(int hours, int minutes) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", hours);
        std::string out = text + Localization::GetText("UI_DEFAULT_067") + " ";
        std::snprintf(text, sizeof text, "%02d", minutes);
        return out + text + Localization::GetText("UI_DEFAULT_068") + " " +
               Localization::GetText("UI_DEFAULT_069");
    }

    // Must stay declared above record, which is bound to data inside the scene and is initialized
    // after it.
    LinkScene s;
    PlayerSaveData& record = s.player->saveData();
};

TEST_F(ServerTimeTest, TheClockTakesTheDeviceOffsetAndRunsWithTheFrames) {
    ASSERT_TRUE(s.clock->SetServerTime("240105093000").Ok());  // the device is nine hours ahead of UTC
    EXPECT_EQ(s.clock->RawServerTime, "240105093000");
    EXPECT_EQ(s.clock->OffsetServerTime, "240105183000");
    // 40 frames a second for 90 seconds: the clock goes from 18:30:00 to 18:31:30.
    s.RunFrames(40 * 90);
    EXPECT_EQ(s.clock->ServerTime_Offest, At(2024, 1, 5, 18, 31, 30));

    // Ten digits, without the seconds, are refused. A refused text leaves the earlier time in
    // place, as the last check shows.
    EXPECT_FALSE(s.clock->SetServerTime("2401050930").Ok());
    EXPECT_FALSE(s.clock->SetServerTime("<html>500</html>").Ok());
    EXPECT_EQ(s.clock->RawServerTime, "240105093000");
}

TEST_F(ServerTimeTest, TheCountdownShowsHoursAndMinutesToTheComingMidnight) {
    // Seconds are dropped, so 30 seconds before midnight already reads 00 00. From 13:15 to
    // midnight it is 10 hours and 45 minutes.
    const struct {
        platform::DateTime now;
        int hours, minutes;
    } cases[] = {{At(2026, 12, 30, 23, 59, 30), 0, 0},
                 {At(2026, 12, 30, 13, 15, 0), 10, 45},
                 {At(2026, 12, 31, 0, 0, 0), 0, 0}};  // a whole day left reads as 00 00
    engine::Text* label = s.scene.CreateObject("Remain")->AddComponent<engine::Text>();
    // The null entry stands for a label that is not there, and the refresh has to skip it.
    s.clock->InitServerTimeRemain = {label, nullptr};
    for (const auto& c : cases) {
        SetClock(c.now);
        s.clock->GetServerTime();
        EXPECT_EQ(label->text, Countdown(c.hours, c.minutes)) << c.now.ToInvariantText();
    }
}

TEST_F(ServerTimeTest, ASaveReplyFillsTheClockInOrderAndStopsAtTheFirstBadKey) {
    bool mark = false;
    // Records the last call: the mark is shown for 3 mails and hidden for 0.
    s.clock->showMailMark = [&](bool shown) { mark = shown; };
    // MailboxCount comes as text here and as a number in the next reply; both forms have to be
    // read.
    const std::string good = R"({"ServerTime":"261230090000","SaveDateTime":"12/30/2026 18:00:00",
        "DailyReset_DateTime":"12/30/2026 00:00:00","dr_dailyVideoLastWatchTime":"12/30/2026 17:30:05",
        "MailboxCount":"3"})";
    ASSERT_TRUE(SaveReply::Apply(good, *s.clock).Ok());
    // The nine-hour device offset applies to ServerTime alone: 09:00 becomes 18:00. SaveDateTime
    // below is already 18:00 in the reply and just changes its format.
    EXPECT_EQ(s.clock->OffsetServerTime, "261230180000");
    EXPECT_EQ(s.clock->SaveDateTime, "261230180000");
    EXPECT_EQ(s.clock->DailyReset_DateTime, "261230000000");
    EXPECT_EQ(s.clock->dr_dailyVideoLastWatchTime, "261230173005");
    EXPECT_EQ(s.clock->MailboxCount, 3);
    EXPECT_TRUE(mark);

    // "ready" is not a date and has to pass through unchanged.
    const std::string ready = R"({"ServerTime":"261230090000","SaveDateTime":"12/30/2026 18:00:00",
        "DailyReset_DateTime":"12/30/2026 00:00:00","dr_dailyVideoLastWatchTime":"ready","MailboxCount":0})";
    ASSERT_TRUE(SaveReply::Apply(ready, *s.clock).Ok());
    EXPECT_EQ(s.clock->dr_dailyVideoLastWatchTime, "ready");
    EXPECT_FALSE(mark);

    // The failures are a key left out, a date in another format, a count that is not a number, a
    // count too large for its field, and a text that is not JSON. Each error has to name its
    // cause.
    const struct {
        const char* reply;
        const char* namedKey;
    } bad[] = {
        {R"({"ServerTime":"261231090000","SaveDateTime":"12/31/2026 18:00:00","MailboxCount":5})",
         "DailyReset_DateTime"},
        {R"({"ServerTime":"261231090000","SaveDateTime":"12/31/2026 18:00:00",
            "DailyReset_DateTime":"31.12.2026","dr_dailyVideoLastWatchTime":"ready","MailboxCount":5})",
         "DailyReset_DateTime"},
        {R"({"ServerTime":"261231090000","SaveDateTime":"12/31/2026 18:00:00",
            "DailyReset_DateTime":"12/31/2026 00:00:00","dr_dailyVideoLastWatchTime":"ready",
            "MailboxCount":"many"})",
         "MailboxCount"},
        {R"({"ServerTime":"261231090000","SaveDateTime":"12/31/2026 18:00:00",
            "DailyReset_DateTime":"12/31/2026 00:00:00","dr_dailyVideoLastWatchTime":"ready",
            "MailboxCount":18446744073709551615})",
         "MailboxCount"},
        {"not json", "JSON"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.reply);
        // The good reply is applied again before each bad one, so what an earlier case left behind
        // can't affect the next.
        ASSERT_TRUE(SaveReply::Apply(good, *s.clock).Ok());
        const auto applied = SaveReply::Apply(c.reply, *s.clock);
        ASSERT_FALSE(applied.Ok());
        EXPECT_NE(applied.Error().find(c.namedKey), std::string::npos) << applied.Error();
        // The keys before the bad one are applied, the rest left as they were.
        if (std::string(c.namedKey) != "JSON") {
            // The good reply set the 30th and the bad one carries the 31st, so this shows that the
            // keys before the bad one took effect.
            EXPECT_EQ(s.clock->SaveDateTime, "261231180000");
        }
        // MailboxCount is read last, so it keeps the 3 of the good reply whichever key fails.
        EXPECT_EQ(s.clock->MailboxCount, 3);
    }
}

TEST_F(ServerTimeTest, TheDailyResetRunsOnceTheOffsetClockHasPassedTheMidnightAfterTheLastReset) {
    // What counts is the midnight after the last reset, not a span of 24 hours: from 23:00 to
    // 00:01 is just 61 minutes and still resets, while 00:00 to 23:59 on one day does not.
    const struct {
        platform::DateTime lastReset, now;
        bool resets;
    } cases[] = {
        {At(2026, 12, 29, 23, 0), At(2026, 12, 30, 0, 1), true},
        {At(2026, 12, 30, 0, 0), At(2026, 12, 30, 23, 59), false},
        {At(2026, 12, 20, 12, 0), At(2026, 12, 30, 12, 0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToInvariantText());
        // The reset sets this flag to true, so clearing it first makes it the sign that a reset
        // has run.
        record.dr_dailyGift = false;
        SetClock(c.now);
        s.clock->DailyReset_DateTime = c.lastReset.ToServerText();
        s.clock->dailyResetCheck();
        s.RunFrames(kCheckFrames);
        EXPECT_EQ(record.dr_dailyGift, c.resets);
    }

    // Across midnight: not due at 23:59:50, due after the clock has run on for 20 seconds.
    record.dr_dailyGift = false;
    SetClock(At(2026, 12, 30, 23, 59, 50));
    s.clock->DailyReset_DateTime = At(2026, 12, 30, 0, 0).ToServerText();
    s.clock->dailyResetCheck();
    s.RunFrames(kCheckFrames);
    EXPECT_FALSE(record.dr_dailyGift);
    // 800 frames are 20 seconds, which takes the clock from 23:59:50 to 00:00:10. The few frames
    // the checks use add less than a second, so the reset time recorded below is 00:00:10.
    s.RunFrames(40 * 20);
    s.clock->dailyResetCheck();
    s.RunFrames(kCheckFrames);
    EXPECT_TRUE(record.dr_dailyGift);
    EXPECT_EQ(record.DailyReset_DateTime, "12/31/2026 00:00:10");
}

TEST_F(ServerTimeTest, TheDailyCheckWaitsForTheClockAndTheResetTime) {
    record.dr_dailyGift = false;
    // The check is started once, before the clock is set, and keeps waiting over the frames: first
    // for the clock, then for the reset time. It is not called again below, so the reset at the
    // end comes from this call.
    s.clock->dailyResetCheck();
    s.RunFrames(3);
    EXPECT_FALSE(record.dr_dailyGift);
    SetClock(At(2026, 12, 30, 12, 0));
    s.RunFrames(3);
    EXPECT_FALSE(record.dr_dailyGift);
    s.clock->DailyReset_DateTime = At(2026, 12, 28, 12, 0).ToServerText();
    s.RunFrames(kCheckFrames);
    EXPECT_TRUE(record.dr_dailyGift);
}

TEST_F(ServerTimeTest, TheDailyResetRestoresTheAllowancesAndLeavesOneTimeOffersAlone) {
    for (const bool packageOnSale : {true, false}) {
        SCOPED_TRACE(packageOnSale);
        SetClock(At(2026, 12, 31, 0, 5));
        // True while the package can still be bought. It decides the rebirth count: 15 while on
        // sale, 30 afterwards.
        record.one_comandepackage = packageOnSale;
        record.one_firstPurchase = false;
        record.one_fastgrowth = false;
        record.dungeon_CheckList = {2, 1};
        // One entry, whatever the size of the dungeon table, so the reset has to rebuild the list
        // and not just set its values.
        record.dr_freeEntrance_dungeon = {false};
        record.dr_dailyVideoCount = 0;
        record.dr_dailyVideoLastWatchTime = "12/30/2026 10:00:00";
        record.dr_dailyRebirthCount = 0;
        record.dr_combatpackage = false;
        record.WB_FREE_ENTER = 0;
        record.WB_DMG_STACK = "12345";
        engine::PlayerPrefs::SetInt(NetConst::PREF_OrvelAdsCount, 7);
        const std::string& id = s.player->UserID();
        const int filled = BackupRing::Count(id);
        // The slot the next backup will go to, worked out before the reset writes it: the first
        // free one while the ring is filling, and the one Index names when it is full.
        const int slot = filled < BackupRing::kSlots ? filled : BackupRing::Index(id);

        GameUtil::DailyReset();
        EXPECT_EQ(record.dr_freeEntrance_dungeon, std::vector<bool>(s.dungeons->table.size(), true));
        EXPECT_EQ(record.dr_dailyVideoCount, 20);
        EXPECT_EQ(record.dr_dailyVideoLastWatchTime, "ready");
        EXPECT_EQ(record.dr_dailyRebirthCount, packageOnSale ? 15 : 30);
        EXPECT_EQ(record.dr_dailyRebirthTime, "ready");
        EXPECT_TRUE(record.dr_combatpackage);
        EXPECT_EQ(record.WB_FREE_ENTER, 3);
        EXPECT_EQ(record.WB_DMG_STACK, "0");
        EXPECT_EQ(record.DailyReset_DateTime, "12/31/2026 00:05:00");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(NetConst::PREF_OrvelAdsCount), 0);
        EXPECT_FALSE(record.one_firstPurchase);
        EXPECT_FALSE(record.one_fastgrowth);
        // The daily reset leaves this list alone, unlike the first save, which fills it with
        // zeros.
        EXPECT_EQ(record.dungeon_CheckList, (std::vector<int32_t>{2, 1}));
        // The ring keeps the record as the reset left it.
        const auto kept = UserDataForms::ParseSaveJson(BackupRing::SlotText(id, slot));
        ASSERT_TRUE(kept.Ok()) << kept.Error();
        EXPECT_EQ(kept.Value().data.dr_dailyRebirthCount, packageOnSale ? 15 : 30);
    }
}

TEST_F(ServerTimeTest, TheAwayRewardPaysForTheMinutesSinceTheLastSave) {
    const platform::DateTime now = At(2026, 12, 30, 18, 0);
    // Gold is whole minutes x 5 x HigherStage, paid once more than five minutes have passed, so
    // 5:01 gives 5 x 5 x 10 = 250. Bonus points are added before the rate in percent: 500 + 100 =
    // 600, and 50 percent more makes 900. A day is the limit: 1440 x 5 x 10 = 72000.
    const struct {
        int64_t awaySeconds;
        bool fastGrowthBought;
        float bonusPoint, bonusRate;
        uint64_t gold;
    } cases[] = {
        {5 * 60, false, 0, 0, 0},         // five minutes earn nothing
        {5 * 60 + 1, false, 0, 0, 250},   // HigherStage 10 x 25
        {5 * 60 + 1, true, 0, 0, 500},    // doubled once the package is bought
        {10 * 60, false, 100, 50, 900},   // ((10 x 5 x 10) + 100) x 1.5
        {3 * 86400, false, 0, 0, 72000},  // one day at most
        {-3600, false, 0, 0, 0},          // a save time in the future
    };
    record.HigherStage = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        record.gold = 0;
        // The flag is true while the offer is still open, so buying it means false.
        record.one_fastgrowth = !c.fastGrowthBought;
        record.Bonus_Equip_Ability_point[5] = c.bonusPoint;
        record.Bonus_Equip_Ability_rate[5] = c.bonusRate;
        const int32_t savesBefore = s.player->SaveRequestCount();
        // The save time is the present less the time away. With -3600 it lies an hour in the
        // future and earns nothing.
        s.clock->LostTimePrice(now.AddSeconds(-c.awaySeconds).ToServerText(), now);
        EXPECT_EQ(record.gold, c.gold);
        EXPECT_EQ(s.clock->Group_LostTimePrice->activeSelf(), c.gold > 0);
        EXPECT_EQ(s.player->SaveRequestCount(), savesBefore + 1);  // saved whether paid or not
    }
    // Three days show as one day and nothing more.
    s.clock->LostTimePrice(now.AddDays(-3).ToServerText(), now);
    const std::string shown = s.clock->Text_TimeWatch_Value->text;
    // One day followed by 00 hours, minutes and seconds: the shown time has the same limit as the
    // pay.
    EXPECT_EQ(shown,
              Localization::GetText("UI_DEFAULT_027") + " 1" + Localization::GetText("UI_DEFAULT_117") +
                  " 00" + Localization::GetText("UI_DEFAULT_118") + " 00" +
                  Localization::GetText("UI_DEFAULT_119") + " 00" + Localization::GetText("UI_DEFAULT_120"));
}

TEST_F(ServerTimeTest, TheAwayGoldNeverOverflows) {
    record.HigherStage = std::numeric_limits<int32_t>::max();
    record.Bonus_Equip_Ability_point[5] = std::numeric_limits<float>::max();
    record.Bonus_Equip_Ability_rate[5] = std::numeric_limits<float>::max();
    // The product is far beyond 64 bits and has to stop at the largest value, because converting a
    // float that does not fit into an integer is undefined.
    EXPECT_EQ(ServerTime::LostTimeGold(record, 86400), std::numeric_limits<uint64_t>::max());
    record.Bonus_Equip_Ability_point[5] = -1e30f;
    // A large negative bonus makes the sum negative, and gold, being unsigned, has to stop at 0.
    EXPECT_EQ(ServerTime::LostTimeGold(record, 86400), 0u);
}

TEST(ServerTimeReply, NewUserDataSaveChangesNoClockFieldAndStillRefreshesTheCountdown) {
    auto fake = std::make_shared<platform::FakeHttpClient>();
    fake->On({.field = "FTYPE", .value = "SAVE"}).Reply("NewUserDataSave");
    LinkScene scene(fake);
    engine::Text* label = scene.scene.CreateObject("Remain")->AddComponent<engine::Text>();
    // The label starts empty, so any text in it after the save shows that the countdown was
    // refreshed, even though the clock is still not set.
    scene.clock->InitServerTimeRemain = {label};
    ASSERT_TRUE(scene.SaveAndWait());
    EXPECT_FALSE(scene.clock->isSet());
    EXPECT_TRUE(scene.clock->SaveDateTime.empty());
    EXPECT_FALSE(label->text.empty());
    EXPECT_EQ(scene.link->savesConfirmed(), 1);
}

}  // namespace
}  // namespace linktest
