#include "localserver/attendance_record.h"

#include "localserver/bounded_json.h"
#include "localserver/time_text.h"

#include <algorithm>

namespace localserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUserId = "UserId";
constexpr const char* kAesUserId = "AES_UserID";
constexpr const char* kAttendDay = "Attend_day";
constexpr const char* kSaveDateTime = "SaveDateTime";
constexpr const char* kAccessAttend = "Access_Attend";
constexpr const char* kFirstAttendEnd = "FirstAttendEnd";
constexpr const char* kFirstList = "AttendList_First";
constexpr const char* kLiveList = "AttendList_Live";
// The record, its two lists, their cells.
constexpr int kMaxDepth = 2;
constexpr int kIndent = 4;

bool ReadText(const Json& record, const char* name, std::string& into) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

bool ReadBool(const Json& record, const char* name, bool& into) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_boolean()) return false;
    into = it->get<bool>();
    return true;
}

bool ReadCycle(const Json& record, const char* name, bool live, AttendRecord::Cycle& into) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_array() || it->size() != AttendRecord::kCycleDays) return false;
    for (std::size_t day = 0; day < AttendRecord::kCycleDays; ++day) {
        const Json& cell = (*it)[day];
        if (!cell.is_string()) return false;
        into[day] = cell.get<std::string>();
        bool loop_allowed = live && day == AttendRecord::kCycleDays - 1;
        if (into[day] != AttendRecord::kEmptyCell &&
            !(loop_allowed && into[day] == AttendRecord::kLiveLoopCell) &&
            !TimeText::ParseDateTime(into[day])) {
            return false;
        }
    }
    return true;
}

}  // namespace

AttendRecord AttendRecord::Fresh(const std::string& user_id, const std::string& aes) {
    AttendRecord record;
    record.user_id = user_id;
    record.aes_user_id = aes;
    record.first.fill(kEmptyCell);
    record.live.fill(kEmptyCell);
    return record;
}

std::optional<AttendRecord> AttendRecord::Read(std::string_view text, const std::string& aes) {
    auto json = BoundedJson::Parse(text, kMaxDepth);
    if (!json || !BoundedJson::HasOnly(*json, {kUserId, kAesUserId, kAttendDay, kSaveDateTime, kAccessAttend,
                                               kFirstAttendEnd, kFirstList, kLiveList})) {
        return std::nullopt;
    }
    AttendRecord record;
    auto day = json->find(kAttendDay);
    if (!ReadText(*json, kUserId, record.user_id) || !ReadText(*json, kAesUserId, record.aes_user_id) ||
        record.aes_user_id != aes || !ReadText(*json, kSaveDateTime, record.save_date_time) ||
        !ReadBool(*json, kAccessAttend, record.access_attend) ||
        !ReadBool(*json, kFirstAttendEnd, record.first_attend_end) || day == json->end() ||
        !day->is_number_integer() || *day < 0 || *day >= static_cast<int>(kCycleDays) ||
        !ReadCycle(*json, kFirstList, false, record.first) ||
        !ReadCycle(*json, kLiveList, true, record.live)) {
        return std::nullopt;
    }
    record.attend_day = day->get<int>();
    return record;
}

std::string AttendRecord::Text() const {
    Json record;
    record[kUserId] = user_id;
    record[kAesUserId] = aes_user_id;
    record[kAttendDay] = attend_day;
    record[kSaveDateTime] = save_date_time;
    record[kAccessAttend] = access_attend;
    record[kFirstAttendEnd] = first_attend_end;
    record[kFirstList] = first;
    record[kLiveList] = live;
    return record.dump(kIndent);
}

bool AttendRecord::IsFresh() const {
    auto empty = [](const std::string& cell) { return cell == kEmptyCell; };
    return attend_day == 0 && !first_attend_end && std::all_of(first.begin(), first.end(), empty) &&
           std::all_of(live.begin(), live.end(), empty);
}

std::optional<AttendRecord> AttendRecord::NextClaim(const std::string& claim_time) const {
    AttendRecord next = *this;
    Cycle& cycle = first_attend_end ? next.live : next.first;
    auto cell = std::find(cycle.begin(), cycle.end(), kEmptyCell);
    if (cell == cycle.end()) return std::nullopt;
    *cell = claim_time;
    next.attend_day = static_cast<int>(cell - cycle.begin()) + 1;
    next.save_date_time = claim_time;
    if (next.attend_day >= static_cast<int>(kCycleDays)) {
        next.attend_day = 0;
        if (first_attend_end) {
            next.live.fill(kEmptyCell);
            next.live.back() = kLiveLoopCell;
        }
        next.first_attend_end = true;
    } else {
        next.live.back() = kEmptyCell;
    }
    return next;
}

}  // namespace localserver
