#pragma once
// Which calendar cell is today's, from the attendance record and the game clock: a day opens at the
// first midnight after the last claim; until then the cell claimed last stays today's, taken.

#include <cstdint>
#include <optional>

#include "platform/date_time.h"
#include "social/attend_user_data.h"

class AttendCalendar {
  public:
    struct Layout {
        int32_t day = 0;    // the cell index, -1 for none of the cells
        int32_t cycle = 0;  // 0 the first cycle, 1 the live cycle
        bool already = false;

        friend bool operator==(const Layout&, const Layout&) = default;
    };

    // Today's layout; nothing when the record has no unclaimed cell to place it by.
    static std::optional<Layout> Today(const AttendUserData& record, const platform::DateTime& saved,
                                       const platform::DateTime& now);
};
