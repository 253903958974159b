#pragma once
// The player's attendance record (AttendUserData) as the server reads, checks and writes it,
// and the one change a claim may make to it.

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

struct AttendRecord {
    static constexpr std::size_t kCycleDays = 14;
    static constexpr const char* kEmptyCell = "Empty";
    static constexpr const char* kLiveLoopCell = "LiveLoop";
    using Cycle = std::array<std::string, kCycleDays>;

    std::string user_id;
    std::string aes_user_id;
    int attend_day = 0;
    std::string save_date_time;
    bool access_attend = true;
    bool first_attend_end = false;
    Cycle first;
    Cycle live;

    // A record of `aes` with nothing claimed.
    static AttendRecord Fresh(const std::string& user_id, const std::string& aes);
    // The record, or nothing when the text is not the record of `aes`: JSON of the members
    // above and no others, "Attend_day" from 0 to 13, and every cell "Empty", a readable claim
    // time or, in the live cycle's last cell, "LiveLoop".
    static std::optional<AttendRecord> Read(std::string_view text, const std::string& aes);
    // Pretty-printed like the client's records, members in the client's order.
    std::string Text() const;

    bool IsFresh() const;
    // The record after a claim at `claim_time` of the next cell in order, as the client makes
    // it; nothing when the cycle holds no cell left to claim.
    std::optional<AttendRecord> NextClaim(const std::string& claim_time) const;

    bool operator==(const AttendRecord&) const = default;
};

}  // namespace localserver
