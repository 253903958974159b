/*
 * Refills the record's daily allowances and turns the time to the next midnight into label text. A
 * reset restores the allowances first, then stamps the record, clears the device's video count and
 * sets the world boss fields. The changed record stays in memory, so the caller has to save it.
 */
#include "state/daily_reset.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "state/game_const.h"

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;

// Pads to two digits, while a longer value is written whole; 24 characters hold any 64-bit number
// with its sign.
void AppendTwoDigits(std::string& out, int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    out += text;
}

}  // namespace

void DailyReset::Apply(PlayerSaveData& record, size_t dungeonRows, const platform::DateTime& serverNow,
                       const CountdownWords& words) {
    RestoreAllowances(record, dungeonRows);
    record.DailyReset_DateTime = serverNow.ToInvariantText();
    // This count lives in the device's preferences, not in the record, so saving or replacing the
    // record does not touch it.
    engine::PlayerPrefs::SetInt(GameConst::PREF_OrvelAdsCount, 0);
    record.WB_FREE_ENTER = GameConst::DailyWorldBossFreeEnter;
    record.WB_DMG_STACK = "0";
    engine::Log::Info("데일리 변수 초기화 완료 : " + serverNow.ToInvariantText());
    engine::Log::Info("다음 초기화 : " + CountdownText(SecondsToMidnight(serverNow), words));
}

void DailyReset::RestoreAllowances(PlayerSaveData& record, size_t dungeonRows) {
    // Replaces the old flags and their number, so the list fits a dungeon table that has grown or
    // shrunk.
    record.dr_freeEntrance_dungeon.assign(dungeonRows, true);
    record.dr_dailyGift = true;
    record.dr_dailyVideoCount = GameConst::DailyVideoCount;
    record.dr_dailyVideoLastWatchTime = GameConst::TimeTextReady;
    record.dr_dailyRebirthCount = record.one_comandepackage ? GameConst::RebirtCountCommandPackPurchaseFalse
                                                            : GameConst::RebirtCountCommandPackPurchaseTrue;
    record.dr_dailyRebirthTime = GameConst::TimeTextReady;
    record.dr_goodgealtoday = true;
    record.dr_combatpackage = true;
    record.dr_rebirthpackage = true;
}

std::string DailyReset::CountdownText(int64_t seconds, const CountdownWords& words) {
    std::string text;
    WriteCountdownText(seconds, words, text);
    return text;
}

void DailyReset::WriteCountdownText(int64_t seconds, const CountdownWords& words, std::string& out) {
    // Leftover seconds are dropped: 5025 seconds give 1 hour and 83 % 60 = 23 minutes, shown as 01
    // and 23.
    const int64_t hours = seconds / kSecondsPerHour % kHoursPerDay;
    const int64_t minutes = seconds / kSecondsPerMinute % kMinutesPerHour;
    out.clear();
    AppendTwoDigits(out, hours);
    out.append(words.hours).append(1, ' ');
    AppendTwoDigits(out, minutes);
    out.append(words.minutes).append(1, ' ').append(words.tail);
}

int64_t DailyReset::SecondsToMidnight(const platform::DateTime& now) {
    // At midnight itself the next one is a whole day away, so the result is 86400, not 0.
    return NextMidnight(now).SecondsSince(now);
}

platform::DateTime DailyReset::NextMidnight(const platform::DateTime& time) {
    // The date first: on the last day the clock holds, the day after it stops at the clock's end
    // rather than falling back to that day's start.
    return time.Date().AddDays(1);
}
