/*
 * Looks up the first unclaimed cell of each cycle and derives today's cell from the two. The first
 * cycle takes precedence until it has no empty cell left.
 */
#include "social/attend_calendar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/net_const.h"
#include "state/daily_reset.h"

namespace {

constexpr int32_t kFirstCycle = 0;
constexpr int32_t kLiveCycle = 1;
constexpr int32_t kLastDay = NetConst::AttendDays - 1;
constexpr int32_t kNoCell = -1;

std::optional<int32_t> FirstEmpty(const std::vector<std::string>& cells) {
    const auto found = std::find(cells.begin(), cells.end(), NetConst::AttendEmpty);
    if (found == cells.end()) return std::nullopt;
    return static_cast<int32_t>(found - cells.begin());
}

}  // namespace

std::optional<AttendCalendar::Layout> AttendCalendar::Today(const AttendUserData& record,
                                                            const platform::DateTime& saved,
                                                            const platform::DateTime& now) {
    const std::optional<int32_t> first = FirstEmpty(record.AttendList_First);
    const std::optional<int32_t> live = FirstEmpty(record.AttendList_Live);
    // The comparison is strict: at midnight exactly, the previous claim still counts as today's.
    if (DailyReset::NextMidnight(saved) < now) {
        if (first) return Layout{*first, kFirstCycle, false};
        if (live) return Layout{*live, kLiveCycle, false};
        return std::nullopt;
    }
    // Today's claim is taken: today's cell is the one claimed last.
    if (first) return Layout{std::max(*first - 1, 0), kFirstCycle, true};
    // With live cells 0 to 3 claimed, the first empty one is 4, so today's is 3.
    if (live && *live > 0) return Layout{*live - 1, kLiveCycle, true};
    if (!live) return std::nullopt;
    // Here the live cycle is empty from cell 0, so its last cell tells what was claimed last: the
    // loop marker means the live cycle's last day, an empty cell the first cycle's last day.
    const std::string& last = record.AttendList_Live[static_cast<size_t>(kLastDay)];
    if (last == AttendUserData::kLiveLoop) return Layout{kLastDay, kLiveCycle, true};
    if (last == NetConst::AttendEmpty) return Layout{kLastDay, kFirstCycle, true};
    return Layout{kNoCell, kLiveCycle, true};
}
