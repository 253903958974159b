#include "localserver/attendance_service.h"

#include "localserver/attendance_record.h"
#include "localserver/protocol.h"

namespace localserver {

namespace {

using std::chrono::days;

days DayOf(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<days>(time).time_since_epoch();
}

}  // namespace

Reply AttendanceService::AttendCheck(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    auto posted = AttendRecord::Read(form.Value(Protocol::kAttendForm), aes);
    auto today = std::chrono::floor<days>(clock_());
    return store_.Transaction([&] {
        if (auto stored = store_.LoadAttendance(aes)) return Reply::Ok(*stored);
        if (!posted || !posted->IsFresh()) return Reply::Refused("Attendance form refused");
        AttendRecord record = *posted;
        record.save_date_time = TimeText::DateTime(today - days(kFirstRecordDaysBack));
        store_.StoreAttendance(aes, record.Text());
        return Reply::Ok(Protocol::kFirstDay);
    });
}

Reply AttendanceService::AttendRequest(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& text = form.Required(Protocol::kAttendUserData);
    auto claimed = AttendRecord::Read(text, aes);
    if (!claimed) return Reply::Refused("Attendance record refused");
    auto claimed_at = TimeText::ParseDateTime(claimed->save_date_time);
    if (!claimed_at) return Reply::Refused("Attendance time unreadable");
    if (DayOf(*claimed_at) > DayOf(clock_()) + days(kClaimDaysAhead)) {
        return Reply::Refused("Attendance claimed ahead of the server clock");
    }

    return store_.Transaction([&] {
        auto stored = store_.LoadAttendance(aes);
        auto before = stored ? AttendRecord::Read(*stored, aes) : std::nullopt;
        if (!before) before = AttendRecord::Fresh(claimed->user_id, aes);
        if (auto last = TimeText::ParseDateTime(before->save_date_time);
            last && DayOf(*claimed_at) <= DayOf(*last)) {
            return Reply::Refused("Attendance already claimed today");
        }
        if (before->NextClaim(claimed->save_date_time) != claimed) {
            return Reply::Refused("Attendance claim is not the next day in order");
        }
        store_.StoreAttendance(aes, text);
        return Reply::Ok("attend_complete");
    });
}

}  // namespace localserver
