#include "localserver/attendance_service.h"

#include "localserver/protocol.h"

#include <nlohmann/json.hpp>

namespace localserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSaveDateTime = "SaveDateTime";
constexpr const char* kCycleLists[] = {"AttendList_First", "AttendList_Live"};
constexpr const char* kEmptyCell = "Empty";
constexpr const char* kLiveLoopCell = "LiveLoop";
constexpr int kRecordIndent = 4;
constexpr int kMaxNewCellsPerClaim = 1;

bool HasType(const Json& record, const char* name, Json::value_t type) {
    auto it = record.find(name);
    return it != record.end() && it->type() == type;
}

bool IsCycleList(const Json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_array() || it->size() != AttendanceService::kCycleDays) return false;
    for (const auto& cell : *it) {
        if (!cell.is_string()) return false;
    }
    return true;
}

// The shape of AttendUserData, for the player named in the form.
bool IsAttendRecord(const Json& record, const std::string& aes) {
    if (!record.is_object() || !HasType(record, "UserId", Json::value_t::string) ||
        !HasType(record, "AES_UserID", Json::value_t::string) || record["AES_UserID"] != aes ||
        !HasType(record, kSaveDateTime, Json::value_t::string) ||
        !HasType(record, "Access_Attend", Json::value_t::boolean) ||
        !HasType(record, "FirstAttendEnd", Json::value_t::boolean)) {
        return false;
    }
    auto day = record.find("Attend_day");
    if (day == record.end() || !day->is_number_integer() || *day < 0 ||
        *day >= static_cast<int>(AttendanceService::kCycleDays)) {
        return false;
    }
    return IsCycleList(record, kCycleLists[0]) && IsCycleList(record, kCycleLists[1]);
}

// Cells that hold a claim time now and did not before; a restarted cycle clears cells instead.
int NewClaims(const Json& before, const Json& after) {
    int claims = 0;
    for (const char* list : kCycleLists) {
        for (std::size_t i = 0; i < AttendanceService::kCycleDays; ++i) {
            const auto& cell = after[list][i];
            if (cell != before[list][i] && cell != kEmptyCell && cell != kLiveLoopCell) ++claims;
        }
    }
    return claims;
}

// The cells of a player without a record: nothing claimed.
Json EmptyLists() {
    Json record;
    for (const char* list : kCycleLists)
        record[list] = std::vector<std::string>(AttendanceService::kCycleDays, kEmptyCell);
    return record;
}

}  // namespace

Reply AttendanceService::AttendCheck(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    if (auto stored = store_.LoadAttendance(aes)) return Reply::Ok(*stored);

    Json record = Json::parse(form.Required(Protocol::kAttendForm), nullptr, false);
    if (!IsAttendRecord(record, aes)) return Reply::Refused("Attendance form refused");
    auto today = std::chrono::floor<std::chrono::days>(clock_());
    record[kSaveDateTime] = TimeText::DateTime(today - std::chrono::days(kFirstRecordDaysBack));
    store_.StoreAttendance(aes, record.dump(kRecordIndent));
    return Reply::Ok(Protocol::kFirstDay);
}

Reply AttendanceService::AttendRequest(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& text = form.Required(Protocol::kAttendUserData);
    Json record = Json::parse(text, nullptr, false);
    if (!IsAttendRecord(record, aes)) return Reply::Refused("Attendance record refused");
    auto claimed_at = TimeText::ParseDateTime(record[kSaveDateTime].get<std::string>());
    if (!claimed_at) return Reply::Refused("Attendance time unreadable");

    auto stored = store_.LoadAttendance(aes);
    Json before = stored ? Json::parse(*stored, nullptr, false) : EmptyLists();
    if (!IsAttendRecord(before, aes)) before = EmptyLists();
    if (NewClaims(before, record) > kMaxNewCellsPerClaim) return Reply::Refused("More than one day claimed");
    if (before.contains(kSaveDateTime)) {
        auto previous = TimeText::ParseDateTime(before[kSaveDateTime].get<std::string>());
        if (previous && *claimed_at < *previous) return Reply::Refused("Attendance time moved back");
    }
    store_.StoreAttendance(aes, text);
    return Reply::Ok("attend_complete");
}

}  // namespace localserver
