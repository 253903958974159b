/*
 * Turns the server's attendance JSON into a record, marks claimed days in it and writes it back
 * out as JSON. Parse checks the list lengths that Claim relies on. Claim picks its list by
 * FirstAttendEnd and moves the record to a new cycle after the last day.
 */
#include "social/attend_user_data.h"

#include "platform/json.h"
#include "platform/json_reader.h"
#include "server/net_const.h"

namespace {

constexpr int kJsonIndent = 4;
constexpr size_t kLastDay = NetConst::AttendDays - 1;

}  // namespace

platform::Result<AttendUserData> AttendUserData::Parse(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("attendance record: " + json.Error());
    AttendUserData record;
    platform::JsonReader reader(json.Value(), "attendance");
    reader.Read("UserId", record.UserId)
        .Read("AES_UserID", record.AES_UserID)
        .Required("Attend_day", record.Attend_day)
        .Required("SaveDateTime", record.SaveDateTime)
        .Read("Access_Attend", record.Access_Attend)
        .Required("FirstAttendEnd", record.FirstAttendEnd)
        .Required("AttendList_First", record.AttendList_First)
        .Required("AttendList_Live", record.AttendList_Live);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    // Claim writes the live list's last cell, so a list of another length is refused here.
    for (const auto* list : {&record.AttendList_First, &record.AttendList_Live}) {
        if (list->size() != NetConst::AttendDays) {
            return platform::Fail("attendance record: a cycle list of " + std::to_string(list->size()) +
                                  " cells");
        }
    }
    return record;
}

std::string AttendUserData::ToJsonText() const {
    platform::Json json = platform::Json::object();
    json["UserId"] = UserId;
    json["AES_UserID"] = AES_UserID;
    json["Attend_day"] = Attend_day;
    json["SaveDateTime"] = SaveDateTime;
    json["Access_Attend"] = Access_Attend;
    json["FirstAttendEnd"] = FirstAttendEnd;
    json["AttendList_First"] = AttendList_First;
    json["AttendList_Live"] = AttendList_Live;
    return platform::DumpJson(json, kJsonIndent);
}

// Both guards come before the first write, so a refused claim leaves the record untouched. The
// live list's length is checked even in the first cycle, because a claim before day 14 resets its
// last cell. Index 4 stores claimTime in cell 4 and sets Attend_day to 5.
bool AttendUserData::Claim(int32_t index, const std::string& claimTime) {
    std::vector<std::string>& cycle = FirstAttendEnd ? AttendList_Live : AttendList_First;
    if (index < 0 || static_cast<size_t>(index) >= cycle.size() || AttendList_Live.size() <= kLastDay) {
        return false;
    }
    std::string& cell = cycle[static_cast<size_t>(index)];
    if (cell != NetConst::AttendEmpty) return false;
    Attend_day = index + 1;
    cell = claimTime;
    SaveDateTime = claimTime;
    if (Attend_day >= NetConst::AttendDays) {
        Attend_day = 0;
        if (FirstAttendEnd) {
            AttendList_Live.assign(NetConst::AttendDays, std::string(NetConst::AttendEmpty));
            AttendList_Live[kLastDay] = kLiveLoop;
        }
        FirstAttendEnd = true;
    } else {
        // Clears the "LiveLoop" mark left by a finished live cycle; left in place, it would make
        // the claim of index 13 fail the empty-cell test.
        AttendList_Live[kLastDay] = NetConst::AttendEmpty;
    }
    return true;
}
