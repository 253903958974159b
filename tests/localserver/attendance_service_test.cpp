#include "server_fixture.h"

#include "localserver/time_text.h"

#include <nlohmann/json.hpp>

namespace localserver_test {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::days;
using std::chrono::hours;

Json EmptyAttend(const std::string& aes) {
    Json record;
    record["UserId"] = "device-1";
    record["AES_UserID"] = aes;
    record["Attend_day"] = 0;
    record["SaveDateTime"] = "12/30/2026 18:00:00";
    record["Access_Attend"] = true;
    record["FirstAttendEnd"] = false;
    record["AttendList_First"] = std::vector<std::string>(14, "Empty");
    record["AttendList_Live"] = std::vector<std::string>(14, "Empty");
    return record;
}

class AttendanceTest : public ServerFixture {
  protected:
    HttpReply Check(const Json& form) {
        return Procedure("ATTENDCHK", {{"AES_UserID", "aes-1"}, {"ATTEND_FORM", form.dump(4)}});
    }
    HttpReply Request(const Json& record) {
        return Procedure("ATTENDREQUEST", {{"AES_UserID", "aes-1"}, {"userData", record.dump(4)}});
    }
    // The client's claim: the cell of `list` at `day` and the record's time become `when`.
    static Json Claim(Json record, const char* list, int day, const std::string& when) {
        record[list][day] = when;
        record["Attend_day"] = (day + 1) % 14;
        record["SaveDateTime"] = when;
        return record;
    }
};

TEST_F(AttendanceTest, FirstCheckStoresTheFormDatedBeforeTodayAndSaysFirstDay) {
    EXPECT_EQ(Check(EmptyAttend("aes-1")).body, "First Day");

    HttpReply second = Check(EmptyAttend("aes-1"));
    Json stored = Json::parse(second.body);
    Json expected = EmptyAttend("aes-1");
    expected["SaveDateTime"] = "12/28/2026 00:00:00";
    EXPECT_EQ(stored, expected);
    // On every device clock from UTC-12 to UTC+14 the day after the stored time has begun.
    auto saved = localserver::TimeText::ParseDateTime(stored["SaveDateTime"]);
    ASSERT_TRUE(saved);
    auto next_midnight = std::chrono::floor<days>(*saved) + days(1);
    EXPECT_LT(next_midnight, Now() - hours(12));
}

TEST_F(AttendanceTest, FirstCheckRefusesAFormThatIsNotThePlayersRecord) {
    Json short_list = EmptyAttend("aes-1");
    short_list["AttendList_Live"].erase(0);
    Json wrong_day = EmptyAttend("aes-1");
    wrong_day["Attend_day"] = 14;
    for (const Json& form : {Json("text"), EmptyAttend("aes-2"), short_list, wrong_day}) {
        HttpReply reply = Check(form);
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << form.dump();
    }
    EXPECT_EQ(Check(EmptyAttend("aes-1")).body, "First Day");
}

TEST_F(AttendanceTest, ClaimsOfOneDayAreStoredAndReadBack) {
    Check(EmptyAttend("aes-1"));
    Json day1 =
        Claim(Json::parse(Check(EmptyAttend("aes-1")).body), "AttendList_First", 0, "12/30/2026 18:00:00");
    EXPECT_EQ(Request(day1).body, "attend_complete");
    EXPECT_EQ(Check(EmptyAttend("aes-1")).body, day1.dump(4));

    Json day2 = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    EXPECT_EQ(Request(day2).body, "attend_complete");
    EXPECT_EQ(Json::parse(Check(EmptyAttend("aes-1")).body), day2);
}

TEST_F(AttendanceTest, TheLastLiveClaimMayClearTheLiveCycle) {
    Json before = EmptyAttend("aes-1");
    before["FirstAttendEnd"] = true;
    before["AttendList_First"] = std::vector<std::string>(14, "12/01/2026 10:00:00");
    before["AttendList_Live"] = std::vector<std::string>(14, "12/20/2026 10:00:00");
    before["AttendList_Live"][13] = "Empty";
    before["SaveDateTime"] = "12/29/2026 10:00:00";
    ASSERT_EQ(Request(before).body.rfind("SERVERFIX_", 0), 0u);  // thirteen new cells at once

    // Build it up the way the server allows: one claim at a time.
    Json record = EmptyAttend("aes-1");
    record["SaveDateTime"] = "11/01/2026 10:00:00";
    for (int i = 0; i < 14; ++i) {
        record = Claim(record, "AttendList_First", i, "11/" + std::to_string(10 + i) + "/2026 10:00:00");
        record["FirstAttendEnd"] = i == 13;
        ASSERT_EQ(Request(record).body, "attend_complete") << i;
    }
    for (int i = 0; i < 13; ++i) {
        record = Claim(record, "AttendList_Live", i, "12/" + std::to_string(10 + i) + "/2026 10:00:00");
        ASSERT_EQ(Request(record).body, "attend_complete") << i;
    }
    Json loop = record;
    loop["AttendList_Live"] = std::vector<std::string>(14, "Empty");
    loop["AttendList_Live"][13] = "LiveLoop";
    loop["Attend_day"] = 0;
    loop["SaveDateTime"] = "12/29/2026 10:00:00";
    EXPECT_EQ(Request(loop).body, "attend_complete");
}

TEST_F(AttendanceTest, ClaimsThatTakeMoreThanOneDayOrGoBackInTimeAreRefused) {
    Check(EmptyAttend("aes-1"));
    Json stored = Json::parse(Check(EmptyAttend("aes-1")).body);
    Json day1 = Claim(stored, "AttendList_First", 0, "12/30/2026 18:00:00");
    ASSERT_EQ(Request(day1).body, "attend_complete");

    Json two_cells = Claim(Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00"), "AttendList_Live", 0,
                           "12/31/2026 08:00:00");
    Json backwards = Claim(day1, "AttendList_First", 1, "12/30/2026 17:59:59");
    Json unreadable_time = Claim(day1, "AttendList_First", 1, "2026-12-31 08:00:00");
    Json other_player = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    other_player["AES_UserID"] = "aes-2";
    Json not_a_list = day1;
    not_a_list["AttendList_First"] = "Empty";
    const struct {
        const char* what;
        Json record;
    } cases[] = {{"two new cells", two_cells},
                 {"time moved back", backwards},
                 {"unreadable time", unreadable_time},
                 {"another player's record", other_player},
                 {"a list that is text", not_a_list}};
    for (const auto& c : cases) {
        HttpReply reply = Request(c.record);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << c.what;
        EXPECT_EQ(Check(EmptyAttend("aes-1")).body, day1.dump(4)) << c.what;
    }
}

TEST_F(AttendanceTest, OneNewCellPerDayTheNextInOrderNeverOneAlreadyClaimed) {
    Check(EmptyAttend("aes-1"));
    Json day1 =
        Claim(Json::parse(Check(EmptyAttend("aes-1")).body), "AttendList_First", 0, "12/30/2026 10:00:00");
    ASSERT_EQ(Request(day1).body, "attend_complete");

    Json cleared = day1;
    cleared["AttendList_First"][0] = "Empty";
    Json skipped = Claim(day1, "AttendList_First", 2, "12/31/2026 08:00:00");
    Json live_early = Claim(day1, "AttendList_Live", 0, "12/31/2026 08:00:00");
    Json cycle_ended_early = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    cycle_ended_early["FirstAttendEnd"] = true;
    Json cell_time_differs = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    cell_time_differs["AttendList_First"][1] = "12/31/2026 07:00:00";
    Json wrong_day_count = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    wrong_day_count["Attend_day"] = 5;
    Json renamed = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    renamed["UserId"] = "device-2";
    const struct {
        const char* what;
        Json record;
    } cases[] = {
        {"a second claim the same day", Claim(day1, "AttendList_First", 1, "12/30/2026 23:59:59")},
        {"day 1 again after clearing the claimed cell",
         Claim(cleared, "AttendList_First", 0, "12/31/2026 08:00:00")},
        {"a cell past the next one", skipped},
        {"the live cycle before the first one ends", live_early},
        {"the first cycle ended early", cycle_ended_early},
        {"a cell time that is not the claim time", cell_time_differs},
        {"a day count that is not the claim's", wrong_day_count},
        {"another player id", renamed},
        {"a date two days ahead of the server", Claim(day1, "AttendList_First", 1, "01/01/2027 00:00:00")},
    };
    for (const auto& c : cases) {
        HttpReply reply = Request(c.record);
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << c.what << ": " << reply.body;
        EXPECT_EQ(Check(EmptyAttend("aes-1")).body, day1.dump(4)) << c.what;
    }

    // The next day, the next cell; then that day is taken too.
    SetNow(Now() + days(1));
    Json day2 = Claim(day1, "AttendList_First", 1, "12/31/2026 08:00:00");
    EXPECT_EQ(Request(day2).body, "attend_complete");
    EXPECT_EQ(Request(Claim(day2, "AttendList_First", 2, "12/31/2026 20:00:00")).body.rfind("SERVERFIX_", 0),
              0u);
}

TEST_F(AttendanceTest, DeeplyNestedOrUnnamedMembersAreRefusedAndNothingIsStored) {
    // A 20 KB form nested 10,000 deep; before, its pretty re-dump filled hundreds of megabytes.
    Json deep_form = EmptyAttend("aes-1");
    std::string deep_text = deep_form.dump(4);
    deep_text.insert(1, "\"Extra\": " + std::string(10000, '[') + std::string(10000, ']') + ",");
    Json unnamed = EmptyAttend("aes-1");
    unnamed["Extra"] = 1;
    Json deep_cell = EmptyAttend("aes-1");
    deep_cell["AttendList_First"][0] = Json::array({Json::array()});
    Json claimed_form = EmptyAttend("aes-1");
    claimed_form["AttendList_First"][0] = "12/29/2026 10:00:00";
    for (const std::string& form : {deep_text, unnamed.dump(4), deep_cell.dump(4), claimed_form.dump(4)}) {
        HttpReply reply = Procedure("ATTENDCHK", {{"AES_UserID", "aes-1"}, {"ATTEND_FORM", form}});
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << form.substr(0, 60);
        reply = Procedure("ATTENDREQUEST", {{"AES_UserID", "aes-1"}, {"userData", form}});
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << form.substr(0, 60);
    }
    EXPECT_EQ(Check(EmptyAttend("aes-1")).body, "First Day");
    EXPECT_LT(Check(EmptyAttend("aes-1")).body.size(), 1000u);
}

}  // namespace
}  // namespace localserver_test
