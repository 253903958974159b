#pragma once
// The player's attendance record as the server keeps it: the last claimed day, the time of the last
// claim, and one cell per day of the first and of the live cycle ("Empty", a claim time, or "LiveLoop"
// in the live cycle's last cell after a live cycle ended). Field names are the JSON keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

struct AttendUserData {
    static constexpr std::string_view kLiveLoop = "LiveLoop";

    std::string UserId;
    std::string AES_UserID;
    int32_t Attend_day = 0;
    std::string SaveDateTime;
    bool Access_Attend = true;
    bool FirstAttendEnd = false;
    std::vector<std::string> AttendList_First;
    std::vector<std::string> AttendList_Live;

    // A text that is not an object, lacks a field or has cycle lists of other than 14 cells fails.
    static platform::Result<AttendUserData> Parse(std::string_view text);
    // Pretty-printed, keys in declaration order.
    std::string ToJsonText() const;

    // Claims the day at `index` of the current cycle at `claimTime`, moving to the next cycle after a
    // 14th claim. False, and nothing changes, when the cell is outside the cycle or already claimed.
    bool Claim(int32_t index, const std::string& claimTime);
};
