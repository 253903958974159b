#pragma once
// The daily reset of the player's record: every daily allowance restored at the server clock's time,
// and the countdown text to the next server midnight that the reset's log and the clock's labels show.

#include <cstdint>
#include <string>

#include "platform/date_time.h"
#include "state/player_save_data.h"

class DailyReset {
  public:
    // The localised unit words of the countdown: hours, minutes, and the text after them.
    struct CountdownWords {
        std::string hours;
        std::string minutes;
        std::string tail;
    };

    // Restores the daily fields (free dungeon entries sized to `dungeonRows`, gift, videos, rebirths,
    // packages, world boss entries), stamps DailyReset_DateTime with `serverNow`, zeroes the device's
    // video count and logs the reset and the time to the next reset. One-time offers and
    // dungeon_CheckList stay as they are; nothing is saved here.
    static void Apply(PlayerSaveData& record, size_t dungeonRows, const platform::DateTime& serverNow,
                      const CountdownWords& words);
    // The allowances a new day and a new player both start with: free dungeon entries sized to
    // `dungeonRows`, the gift, videos, rebirths and the daily packages.
    static void RestoreAllowances(PlayerSaveData& record, size_t dungeonRows);

    // "HH<hours> MM<minutes> <tail>" from the hour and minute parts of a span (a whole day reads 00 00).
    static std::string CountdownText(int64_t seconds, const CountdownWords& words);
    // The same text written into `out`, whose buffer is kept.
    static void WriteCountdownText(int64_t seconds, const CountdownWords& words, std::string& out);
    // Seconds from `now` to the midnight that starts the next day.
    static int64_t SecondsToMidnight(const platform::DateTime& now);
    // The midnight that starts the day after `time`.
    static platform::DateTime NextMidnight(const platform::DateTime& time);
};
