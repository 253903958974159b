#pragma once
// The attendance record: "ATTENDCHK" reads it (storing the posted empty record for a new
// player) and "ATTENDREQUEST" replaces it after one claim.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"
#include "localserver/time_text.h"

namespace localserver {

class AttendanceService {
  public:
    // Days in each cycle list of the record.
    static constexpr std::size_t kCycleDays = 14;
    // A new player's record is dated this many days before today (UTC), so that on any device
    // clock (UTC-12 to UTC+14) the day after it has begun and day 1 is open to claim.
    static constexpr int kFirstRecordDaysBack = 2;

    AttendanceService(ServerStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

    // The stored record as it came, or, for a player without one, stores "ATTEND_FORM" dated
    // before today and answers "First Day".
    Reply AttendCheck(const FormRequest& form);
    // Stores "userData" unless it claims more than one new cell or moves "SaveDateTime" back.
    Reply AttendRequest(const FormRequest& form);

  private:
    ServerStore& store_;
    Clock clock_;
};

}  // namespace localserver
