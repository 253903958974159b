/*
 * Checks the attendance calendar: which cell counts as today's, and how claims fill the record.
 * There are two cycles of 14 cells, a first one that is used once and a live one that loops after
 * it. AttendCalendar::Today only reads a record together with the saved and current times, whereas
 * Claim changes the record, and Parse reads back the text it was saved as. A cell is free while it
 * holds the word Empty.
 */
#include "social/attend_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace socialtest {
namespace {

constexpr const char* kClaimed = "12/29/2026 23:59:00";

// A record with the first `first` cells of the first cycle and `live` of the live cycle claimed;
// `liveLast` replaces the live cycle's last cell when given.
AttendUserData Record(int first, int live, const char* liveLast = nullptr) {
    AttendUserData record;
    record.AttendList_First.assign(14, "Empty");
    record.AttendList_Live.assign(14, "Empty");
    for (int i = 0; i < first; ++i) record.AttendList_First[static_cast<size_t>(i)] = kClaimed;
    for (int i = 0; i < live; ++i) record.AttendList_Live[static_cast<size_t>(i)] = kClaimed;
    // Written after the loop, so it also overrides a claimed last cell.
    if (liveLast != nullptr) record.AttendList_Live[13] = liveLast;
    // Derived from the cells, so the flag cannot contradict a full or unfinished first cycle.
    record.FirstAttendEnd = first == 14;
    return record;
}

platform::DateTime At(int day, int hour, int minute, int second = 0) {
    return platform::DateTime::FromCivil(2026, 12, day, hour, minute, second).Value();
}

// Layout holds the cell, the cycle (0 first, 1 live) and whether the cell is already taken. With
// cells 0 to 3 claimed, the same day gives cell 3, taken, and the next day gives cell 4, open.
TEST(AttendCalendar, TodayIsTheNextCellAfterMidnightElseTheLastClaimed) {
    using Layout = AttendCalendar::Layout;
    struct Case {
        const char* what;
        AttendUserData record;
        platform::DateTime now;
        std::optional<Layout> today;
    };
    const platform::DateTime saved = At(29, 23, 59);
    // The day changes just after midnight: 00:00:00 still belongs to the day before, and 00:00:01
    // to the new one. LiveLoop in the last cell marks a live cycle that has just ended. A plain
    // claim there with the other cells empty gives -1, and a record with no free cell gives no
    // layout at all.
    const std::vector<Case> cases = {
        {"new player", Record(0, 0), At(30, 0, 0, 1), Layout{0, 0, false}},
        {"claimed day 3 yesterday", Record(4, 0), At(30, 0, 0, 1), Layout{4, 0, false}},
        {"claimed day 3 today", Record(4, 0), At(29, 23, 59, 30), Layout{3, 0, true}},
        {"midnight itself is still the same day", Record(4, 0), At(30, 0, 0), Layout{3, 0, true}},
        {"nothing claimed, dated today", Record(0, 0), At(29, 23, 59, 30), Layout{0, 0, true}},
        {"first cycle ended today", Record(14, 0), At(29, 23, 59, 30), Layout{13, 0, true}},
        {"first cycle ended yesterday", Record(14, 0), At(30, 8, 0), Layout{0, 1, false}},
        {"live day 5 today", Record(14, 6), At(29, 23, 59, 30), Layout{5, 1, true}},
        {"live day 5 yesterday", Record(14, 6), At(30, 8, 0), Layout{6, 1, false}},
        {"live cycle ended today", Record(14, 0, "LiveLoop"), At(29, 23, 59, 30), Layout{13, 1, true}},
        {"live cycle ended yesterday", Record(14, 0, "LiveLoop"), At(30, 8, 0), Layout{0, 1, false}},
        {"live cells out of order", Record(14, 0, kClaimed), At(29, 23, 59, 30), Layout{-1, 1, true}},
        {"every cell claimed, open", Record(14, 14), At(30, 8, 0), std::nullopt},
        {"every cell claimed, taken", Record(14, 14), At(29, 23, 59, 30), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttendCalendar::Today(c.record, saved, c.now), c.today) << c.what;
    }
}

TEST(AttendUserDataClaim, ClaimsRunThroughTheFirstCycleThenLoopTheLiveOne) {
    AttendUserData record = Record(0, 0);
    // The same indices serve both cycles. The 14th claim sets FirstAttendEnd and returns
    // Attend_day to 0, so the next run of 14 goes to the live list.
    for (int day = 0; day < 14; ++day) ASSERT_TRUE(record.Claim(day, "t" + std::to_string(day)));
    EXPECT_TRUE(record.FirstAttendEnd);
    EXPECT_EQ(record.Attend_day, 0);
    EXPECT_EQ(record.SaveDateTime, "t13");
    EXPECT_EQ(record.AttendList_Live, std::vector<std::string>(14, "Empty"));

    for (int day = 0; day < 14; ++day) ASSERT_TRUE(record.Claim(day, "live"));
    // The last live claim empties the whole list and leaves only the loop mark, which keeps that
    // day recognisable as taken. The next claim of cell 0 wipes the mark.
    std::vector<std::string> looped(14, "Empty");
    looped[13] = "LiveLoop";
    EXPECT_EQ(record.AttendList_Live, looped);
    EXPECT_EQ(record.Attend_day, 0);

    ASSERT_TRUE(record.Claim(0, "again"));
    EXPECT_EQ(record.AttendList_Live[0], "again");
    EXPECT_EQ(record.AttendList_Live[13], "Empty");
    EXPECT_EQ(record.Attend_day, 1);
}

TEST(AttendUserDataClaim, TakenOrMissingCellsChangeNothing) {
    const AttendUserData before = Record(3, 0);
    // Cell 2 is already claimed, and -1 and 14 lie just outside the 14 cells. Each must return
    // false and leave the record unchanged.
    for (int32_t index : {2, -1, 14}) {
        AttendUserData record = before;
        EXPECT_FALSE(record.Claim(index, "now")) << index;
        EXPECT_EQ(record.AttendList_First, before.AttendList_First) << index;
        EXPECT_EQ(record.Attend_day, before.Attend_day) << index;
    }
}

TEST(AttendUserDataText, ReadsItsOwnTextAndRefusesBrokenRecords) {
    AttendUserData record = Record(2, 0);
    record.UserId = "player-1";
    record.SaveDateTime = kClaimed;
    const auto read = AttendUserData::Parse(record.ToJsonText());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().AttendList_First, record.AttendList_First);
    EXPECT_EQ(read.Value().SaveDateTime, kClaimed);
    // The texts fail in different ways: not JSON, a list instead of an object, missing fields, and
    // cell lists of one and zero entries instead of 14. None may be quietly filled up with
    // defaults.
    for (const char* text : {"First Day", "[]", "{\"Attend_day\": 0}",
                             R"({"Attend_day":0,"SaveDateTime":"x","FirstAttendEnd":false,
                                 "AttendList_First":["Empty"],"AttendList_Live":[]})"}) {
        EXPECT_FALSE(AttendUserData::Parse(text).Ok()) << text;
    }
}

}  // namespace
}  // namespace socialtest
