/*
 * Drives the attendance calendar from the check for today's cell through to the claim that credits
 * the player's record. AttendManagerTest holds two clocks at the same moment, 30 December 2026 at
 * 10:00: the server's, which NextDay moves on, and the calendar clock handed to GameUtil. A test
 * syncs the client's clock first, then runs Check to lay the calendar out, then Claim to take the
 * current cell; Today and Claim rely on the layout saved by the step before. ScriptedAttendTest
 * puts a fake HTTP client under the same fixture to supply replies that cannot be read.
 */
#include "social/attend_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/manual_calendar_clock.h"
#include "server/game_util_server.h"
#include "social/attend_calendar.h"
#include "tests/social/social_server_scene.h"

namespace socialtest {
namespace {

constexpr int64_t kDay = 86400;

// A day's gift: diamonds in the first cycle, souls in the live cycle, as many as the day's number.
AttendData Cycle(const char* kind, const char* nameKey) {
    // The loop's day is zero-based while the number in the action text is one-based: day 0 of the
    // "SOUL" cycle carries ACTION_SOUL_1, day 13 carries ACTION_SOUL_14. The price type is Dia in
    // both cycles, so only the action text tells their goods apart.
    AttendData cycle;
    cycle.LocalizationTextKey = nameKey;
    for (int32_t day = 0; day < 14; ++day) {
        cycle.list.push_back({day, AttendItemPriceType::Dia,
                              "ACTION_" + std::string(kind) + "_" + std::to_string(day + 1), ""});
    }
    return cycle;
}

class AttendManagerTest : public SocialServerScene {
  protected:
    explicit AttendManagerTest(std::shared_ptr<platform::HttpClient> client = nullptr)
        : SocialServerScene(std::move(client)) {
        // GameUtil is given the address of a fixture member, so the destructor has to take it back
        // before that member is destroyed.
        GameUtil::SetCalendarClock(&calendar);
        serverNow = std::chrono::sys_days{std::chrono::December / 30 / 2026} + std::chrono::hours(10);
        // The position in this list is the cycle number: 0 is the first cycle and 1 the live one.
        manager->AttedDataList = {Cycle("DIA", "T_ATTEND_NAME_0"), Cycle("SOUL", "T_ATTEND_NAME_1")};
        RunFrames(1);
    }
    ~AttendManagerTest() override { GameUtil::SetCalendarClock(nullptr); }

    // Asks the server for the time and runs frames until the client holds exactly the moment in
    // serverNow, to the second. ASSERT_TRUE leaves only this helper when it fails, not the calling
    // test.
    void SyncClock() {
        const int64_t seconds =
            std::chrono::duration_cast<std::chrono::seconds>(serverNow.time_since_epoch()).count();
        const platform::DateTime expected = platform::DateTime::FromUnixSeconds(seconds);
        link->StartSequence(link->TimeCheck());
        ASSERT_TRUE(RunUntil([&] { return clock->ServerTime_Raw == expected; }));
    }
    void NextDay() {
        serverNow += std::chrono::seconds(kDay);
        SyncClock();
    }
    void Check() {
        manager->Init_AttendManger();
        ASSERT_TRUE(RunUntil([&] { return !CoverShown(); }));
    }
    AttendReceiver* Today() {
        // saveDayIndex is set when the calendar is laid out, so the cell is meaningful only after
        // Check or AttendInit.
        return manager->AttendReceiver_List[static_cast<size_t>(manager->saveDayIndex)];
    }
    // Claims today's cell and waits for its label to say it is taken: the cover may lift first, ten
    // seconds of fast-run frames after the record was read.
    void Claim() {
        // The cell is fetched once and kept, so the wait watches the cell that was pressed even if
        // the saved day changes meanwhile.
        AttendReceiver* cell = Today();
        cell->GetPriceButton();
        ASSERT_TRUE(
            RunUntil([&] { return cell->AttendInfo_GetPriceButton_Text->text == Text("UI_DEFAULT_033"); }));
    }
    // The calendar's title: the name on the one tab shown.
    std::string Title() const {
        std::string title;
        for (size_t n = 0; n < manager->TabList.size(); ++n) {
            if (manager->TabList[n]->activeSelf()) title += manager->tabNames[n]->text;
        }
        return title;
    }
    // Packs the saved state as day index, cycle and already taken. The flag for a finished first
    // cycle becomes the cycle number, so {13, 0, true} is the fourteenth day of the first cycle
    // after its claim.
    AttendCalendar::Layout Shown() const {
        return {manager->saveDayIndex, manager->saveFirstAttendEnd ? 1 : 0, manager->saveisAlreadyAttend};
    }

    platform::ManualCalendarClock calendar{platform::DateTime::FromCivil(2026, 12, 30, 10, 0, 0).Value(), 0};
    AttendManager* manager = AttendManager::Create(canvas);
};

TEST_F(AttendManagerTest, FirstDayClaimThenTheSameDayIsTakenAndTheNextDayOpens) {
    SyncClock();
    Check();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    ASSERT_EQ(Shown(), (AttendCalendar::Layout{0, 0, false}));
    EXPECT_TRUE(Today()->AttendInfo_GetPriceButton->interactable);
    EXPECT_EQ(Today()->AttendInfo_ItemCount->text, "1");
    // Counted before the claim, because only an increase shows that the claim itself asked for a
    // save.
    const int32_t saves = player->SaveRequestCount();
    Claim();
    EXPECT_EQ(record().dia, 1);
    EXPECT_EQ(record().AchRecord[0], 1);
    EXPECT_FALSE(record().dr_dailyGift);
    EXPECT_GT(player->SaveRequestCount(), saves);
    EXPECT_EQ(Today()->AttendInfo_GetPriceButton_Text->text, Text("UI_DEFAULT_033"));

    // A second check on the same day has to find the same cell, now taken and with its button
    // dead.
    Check();
    EXPECT_EQ(Shown(), (AttendCalendar::Layout{0, 0, true}));
    EXPECT_FALSE(Today()->AttendInfo_GetPriceButton->interactable);
    EXPECT_TRUE(manager->Group_DailyGift->activeSelf());
    // A language change lays the calendar out again with the button live; the server's record
    // still shows the day taken.
    manager->AttendInit(0, 0, false);
    // The claim ends with the "taken" label, yet neither the diamonds nor the claim count move:
    // the server's record decides, not the state of the button.
    Claim();
    EXPECT_EQ(record().dia, 1);
    EXPECT_EQ(record().AchRecord[0], 1);
    EXPECT_EQ(Today()->AttendInfo_GetPriceButton_Text->text, Text("UI_DEFAULT_033"));

    NextDay();
    Check();
    EXPECT_EQ(Shown(), (AttendCalendar::Layout{1, 0, false}));
    Claim();
    // Day one gave 1 and day two gives 2, so the total is 3.
    EXPECT_EQ(record().dia, 1 + 2);
}

TEST_F(AttendManagerTest, FourteenthClaimEndsTheFirstCycleAndTheLiveCycleFollows) {
    SyncClock();
    for (int day = 0; day < 14; ++day) {
        // Day 0 uses the clock as already synced; each later round moves on one day before
        // checking.
        if (day > 0) NextDay();
        Check();
        ASSERT_EQ(Shown(), (AttendCalendar::Layout{day, 0, false}));
        Claim();
    }
    // 1 + 2 + ... + 14 = 105 diamonds.
    EXPECT_EQ(record().dia, 14 * 15 / 2);
    Check();
    // The last claim alone does not change the cycle: for the rest of that day the calendar stays
    // on day index 13 of cycle 0. The live cycle opens with the next day.
    EXPECT_EQ(Shown(), (AttendCalendar::Layout{13, 0, true}));
    EXPECT_EQ(Title(), Text("T_ATTEND_NAME_0"));
    NextDay();
    Check();
    EXPECT_EQ(Shown(), (AttendCalendar::Layout{0, 1, false}));
    EXPECT_EQ(Title(), Text("T_ATTEND_NAME_1"));
    EXPECT_EQ(Today()->AttendInfo_ItemCount->text, "1");
    Claim();
    EXPECT_EQ(record().soul, 1);
    // The count runs on across cycles: 14 claims in the first and 1 in the live one.
    EXPECT_EQ(record().AchRecord[0], 15);
}

// A table cycle shorter than the calendar, or missing: only the table's days show, and a day the
// table has no gift for is logged instead of offered.
TEST_F(AttendManagerTest, ATableOfOneShortCycleShowsOnlyItsDays) {
    AttendData shortCycle = Cycle("DIA", "T_ATTEND_NAME_0");
    // Day indexes 0 to 4 remain, so index 2 has a gift and index 7 has none.
    shortCycle.list.resize(5);
    manager->AttedDataList = {shortCycle};
    struct Case {
        int32_t day;
        int32_t cycle;
        size_t cellsShown;
        const char* logged;  // empty: nothing
    };
    // The logged text numbers days from one, so index 7 appears as day 8. In the last case the
    // table holds only cycle 0, so asking for cycle 1 shows no cell.
    for (const Case& c : {Case{2, 0, 5, ""}, Case{7, 0, 5, "cycle 0 of the table has 5 days; day 8 has no gift"},
                          Case{0, 1, 0, "attendance: no cycle 1 in the table"}}) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.cycle));
        // A new capture for each case keeps one case's errors out of the next one's count.
        engine::LogCapture log;
        manager->AttendInit(c.day, c.cycle, false);
        size_t shown = 0;
        for (size_t k = 0; k < manager->AttendReceiver_List.size(); ++k) {
            const bool active = manager->AttendReceiver_List[k]->gameObject()->activeSelf();
            // The shown cells must be the first ones without gaps, and cells lit by an earlier
            // case must be hidden again.
            EXPECT_EQ(active, k < c.cellsShown) << k;
            shown += active ? 1 : 0;
        }
        EXPECT_EQ(shown, c.cellsShown);
        if (*c.logged != 0) {
            EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
            EXPECT_TRUE(manager->AttendReceiver_List[2]->AttendInfo_GetPriceButton->interactable);
        }
    }
}

struct ScriptedAttendClient {
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
};

// The client's holder is the first base, so the fake exists by the time AttendManagerTest is
// constructed with it. As a member of this class it would be created too late.
class ScriptedAttendTest : protected ScriptedAttendClient, public AttendManagerTest {
  protected:
    ScriptedAttendTest() : AttendManagerTest(fake) {}
};

TEST_F(ScriptedAttendTest, UnreadableRecordShowsTheLoadErrorAndHidesTheCalendar) {
    // Shown beforehand, so that the final check proves the failed load hid it.
    manager->Group_DailyGift->SetActive(true);
    fake->On({.field = "FTYPE", .value = "ATTENDCHK"}).Reply("{\"Attend_day\": \"three\"}");
    Check();
    EXPECT_TRUE(notice->Group_Notice->activeSelf());
    EXPECT_EQ(notice->Btn_Notice_Text->text, "The attendance check could not be loaded");
    EXPECT_FALSE(manager->Group_DailyGift->activeSelf());
}

TEST_F(ScriptedAttendTest, ClaimWithAnUnreadableRecordSendsAndGrantsNothing) {
    // Lays out a live button without asking the server, so the claim's own read of the record is
    // the first to meet the bad reply.
    manager->AttendInit(0, 0, false);
    fake->On({.field = "FTYPE", .value = "ATTENDCHK"}).Reply("First Day");
    Today()->GetPriceButton();
    // Forty frames make one second: nine seconds here fall inside the ten-second hold, and two
    // more pass its end.
    RunFrames(40 * 9);
    EXPECT_TRUE(CoverShown());  // held until ten seconds after the record was read
    RunFrames(40 * 2);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(record().dia, 0);
    for (const platform::FakeRequest& request : fake->Requests()) {
        EXPECT_NE(*request.Field("FTYPE"), "ATTENDREQUEST");
    }
}

}  // namespace
}  // namespace socialtest
