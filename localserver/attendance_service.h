#pragma once
// The attendance record: "ATTENDCHK" reads it (storing an empty record for a new player) and
// "ATTENDREQUEST" replaces it after one claim.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"
#include "localserver/time_text.h"

namespace localserver {

class AttendanceService {
  public:
    // A new player's record is dated this many days before today (UTC), so that on any device
    // clock (UTC-12 to UTC+14) the day after it has begun and day 1 is open to claim.
    static constexpr int kFirstRecordDaysBack = 2;
    // Claim times are on the device's clock, which runs at most this many days ahead of the
    // server's UTC date.
    static constexpr int kClaimDaysAhead = 1;

    AttendanceService(ServerStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

    // The stored record as it came, or, for a player without one, stores the empty record of
    // "ATTEND_FORM" dated before today and answers "First Day".
    Reply AttendCheck(const FormRequest& form);
    // Stores "userData" when it is the stored record with one claim more: the next cell in
    // order, on a later day than the last claim and no later than the server's clock allows.
    Reply AttendRequest(const FormRequest& form);

  private:
    ServerStore& store_;
    Clock clock_;
};

}  // namespace localserver
