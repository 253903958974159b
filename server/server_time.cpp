/*
 * Keeps a running copy of the server's time and derives the daily reset, the countdown and the
 * away reward from it. SetServerTime places the clock, Update moves it on by whole seconds of
 * frame time, and the other methods read the running value or are handed a time. The reset check
 * waits until replies have filled in both the clock and the last reset time. The away reward is
 * worked out from the player's record, paid out, and followed by a save.
 */
#include "server/server_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log.h"
#include "engine/time.h"
#include "server/game_util_clock.h"
#include "server/net_const.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/nearest_u64.h"
#include "state/player_data.h"
#include "state/table_enums.h"
#include "state/unit_math.h"

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kMinutesPerHour = 60;
constexpr double kPercent = 100.0;
constexpr double kFastGrowthBoughtFactor = 2.0;
constexpr size_t kGoldBonus = static_cast<size_t>(StatusType::GoldBonus);

constexpr std::string_view kCountdownHours = "UI_DEFAULT_067";
constexpr std::string_view kCountdownMinutes = "UI_DEFAULT_068";
constexpr std::string_view kCountdownTail = "UI_DEFAULT_069";
constexpr std::string_view kAwayTitle = "UI_DEFAULT_027";
constexpr std::string_view kAwayDays = "UI_DEFAULT_117";
constexpr std::string_view kAwayHours = "UI_DEFAULT_118";
constexpr std::string_view kAwayMinutes = "UI_DEFAULT_119";
constexpr std::string_view kAwaySeconds = "UI_DEFAULT_120";

// Two digits are a minimum: 7 gives "07" and 123 stays "123". The buffer has room for the longest
// int64 with its sign.
std::string Padded(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

ServerTime* ServerTime::Create(engine::GameObject* parent, const ClockPanels& panels) {
    auto* clock = parent->scene()->CreateObject("ServerTime", parent)->AddComponent<ServerTime>();
    clock->Group_TimeData = panels.Group_TimeData;
    clock->InitServerTimeRemain = panels.InitServerTimeRemain;
    clock->Group_LostTimePrice = panels.Group_LostTimePrice;
    clock->Text_TimeWatch_Value = panels.Text_TimeWatch_Value;
    clock->Text_Reward = panels.Text_Reward;
    return clock;
}

void ServerTime::Awake() {
    // A new player's record takes its reset time from this clock.
    PlayerData::Required().serverTimeText = [this] { return OffsetTimeText(); };
}

// The clock counts whole seconds, so fractions are carried over: three frames of 0.4 s make 1.2,
// which adds one second and keeps 0.2. A long frame of 3.5 s adds three at once. OffsetServerTime
// is not moved on here; it stays the text of the last time set.
void ServerTime::Update() {
    pendingSeconds_ += engine::Time::deltaTime();
    const double whole = std::floor(pendingSeconds_);
    if (whole < 1) return;
    ServerTime_Offest = ServerTime_Offest.AddSeconds(static_cast<int64_t>(whole));
    pendingSeconds_ -= whole;
}

platform::Status ServerTime::SetServerTime(std::string_view reply) {
    // Parsed before anything is written, so a bad text leaves the previous time running.
    auto raw = GameUtil::ParseServerTime(reply);
    if (!raw) return platform::Fail("server time: " + raw.Error());
    RawServerTime = std::string(reply);
    ServerTime_Raw = raw.Value();
    // The offset is in seconds: 23:50:00 with an offset of 32400 becomes 08:50:00 of the next day.
    ServerTime_Offest = ServerTime_Raw.AddSeconds(GameUtil::LocalUtcOffset());
    // A non-empty text here is what isSet reports and what the daily reset check waits for, so it
    // is written after the running clock.
    OffsetServerTime = ServerTime_Offest.ToServerText();
    // The leftover fraction belonged to the old time and would make the first new second come
    // early.
    pendingSeconds_ = 0;
    return {};
}

DailyReset::CountdownWords ServerTime::CountdownWords() {
    return {Localization::GetText(kCountdownHours), Localization::GetText(kCountdownMinutes),
            Localization::GetText(kCountdownTail)};
}

// Works from the running clock without asking the server. Update does not call this, so the labels
// keep their text until the next call.
void ServerTime::GetServerTime() {
    DailyReset::WriteCountdownText(DailyReset::SecondsToMidnight(ServerTime_Offest), CountdownWords(),
                                   countdown_);
    for (engine::Text* label : InitServerTimeRemain) {
        if (label != nullptr) label->text = countdown_;
    }
}

void ServerTime::dailyResetCheck() {
    StartSequence(DailyResetCheckRoutine());
}

engine::Sequence ServerTime::DailyResetCheckRoutine() {
    // Both waits are needed because the times come separately: a time check sets only the clock,
    // while the reset time comes with a save reply. Without them the routine would parse an empty
    // text and give up.
    co_await engine::Until([this] { return !OffsetServerTime.empty(); });
    co_await engine::Until([this] { return !DailyReset_DateTime.empty(); });
    const auto last = GameUtil::ParseServerTime(DailyReset_DateTime);
    if (!last) {
        engine::Log::Error("daily reset check: " + last.Error());
        co_return;
    }
    const platform::DateTime due = DailyReset::NextMidnight(last.Value());
    engine::Log::Info("daily save : " + last.Value().ToInvariantText());
    engine::Log::Info("daily SaveToMidnight : " + due.ToInvariantText());
    engine::Log::Info("daily ServerTime_Offest : " + ServerTime_Offest.ToInvariantText());
    // The comparison is strict. After a reset at 14:00 the due time is the coming midnight; at
    // exactly 00:00:00 nothing runs, and one second later the reset does.
    if (due < ServerTime_Offest) {
        engine::Log::Info("초기화 대상 완료");
        dailyReset();
    } else {
        engine::Log::Info(DailyReset::CountdownText(due.SecondsSince(last.Value()), CountdownWords()));
    }
}

// For stage 10, 7200 s away, a bonus point of 100 and a rate of 50: 50 a minute x 120 minutes is
// 6000, plus 100 is 6100, x 1.5 is 9150, and 18300 when doubled.
uint64_t ServerTime::LostTimeGold(const PlayerSaveData& record, int64_t awaySeconds) {
    const int64_t minutes =
        std::clamp<int64_t>(awaySeconds / kSecondsPerMinute, 0, NetConst::LostTimeMaxMinutes);
    // HigherStage x 5 is an int32 product: held inside int32 rather than wrapping.
    const int64_t perMinute =
        std::clamp<int64_t>(static_cast<int64_t>(record.HigherStage) * NetConst::LostTimeGoldPerStageMinute,
                            0, std::numeric_limits<int32_t>::max());
    const uint64_t base = static_cast<uint64_t>(perMinute) * static_cast<uint64_t>(minutes);
    const float rate = record.Bonus_Equip_Ability_rate[kGoldBonus] / static_cast<float>(kPercent) + 1.0f;
    // The flag works in reverse: true leaves the gold as it is, false doubles it.
    const double factor = record.one_fastgrowth ? 1.0 : kFastGrowthBoughtFactor;
    const double gold =
        (static_cast<double>(base) + static_cast<double>(record.Bonus_Equip_Ability_point[kGoldBonus])) *
        static_cast<double>(rate) * factor;
    return NearestU64(gold);
}

std::string ServerTime::AwayText(int64_t awaySeconds) {
    const std::string title = Localization::GetText(kAwayTitle);
    const std::string days = Localization::GetText(kAwayDays);
    const std::string hours = Localization::GetText(kAwayHours);
    const std::string minutes = Localization::GetText(kAwayMinutes);
    const std::string seconds = Localization::GetText(kAwaySeconds);
    // From one day on the text stays at one day and zeros, in line with the cap on the paid
    // minutes.
    if (awaySeconds >= platform::DateTime::kSecondsPerDay) {
        return title + " 1" + days + " 00" + hours + " 00" + minutes + " 00" + seconds;
    }
    // 3725 seconds give 01 hours, 02 minutes and 05 seconds; the remainder by 60 takes the full
    // hours out of the minutes.
    return title + " 0" + days + " " + Padded(awaySeconds / kSecondsPerHour) + hours + " " +
           Padded(awaySeconds / kSecondsPerMinute % kMinutesPerHour) + minutes + " " +
           Padded(awaySeconds % kSecondsPerMinute) + seconds;
}

void ServerTime::LostTimePrice(std::string_view startText, const platform::DateTime& now) {
    PlayerData& player = PlayerData::Required();
    const auto start = GameUtil::ParseServerTime(startText);
    if (!start) engine::Log::Error("away reward: the save time " + start.Error());
    // An unreadable start counts as no time away: it is logged and nothing is paid, but the save
    // below still runs.
    const int64_t span = start ? now.SecondsSince(start.Value()) : 0;
    // Divided as doubles so that part minutes count: 300 s is exactly 5 and pays nothing, 301 s
    // pays. Whole-number division would hold the reward back until 360 s.
    const bool paid = start && static_cast<double>(span) / static_cast<double>(kSecondsPerMinute) >
                                   NetConst::LostTimeFreeMinutes;
    if (!paid) {
        engine::Log::Info("Server Lost Time :  " + std::to_string(span));
        if (Group_LostTimePrice != nullptr) Group_LostTimePrice->SetActive(false);
    } else {
        if (Group_LostTimePrice != nullptr) Group_LostTimePrice->SetActive(true);
        const uint64_t gold = LostTimeGold(player.saveData(), span);
        if (Text_TimeWatch_Value != nullptr) Text_TimeWatch_Value->text = AwayText(span);
        if (Text_Reward != nullptr) Text_Reward->text = UnitMath::ULongToText(gold);
        // The payment does not depend on the panels, which may be null, and it comes before the
        // save that ends this method.
        ReActUI::Required().ReAct_Gold(gold, GoldChangeSign::positive);
    }
    player.Save();
}

void ServerTime::SetMailboxCount(int32_t count) {
    MailboxCount = count;
    // Sent on every call, even for an unchanged count; zero or a negative count hides the mark.
    showMailMark(count >= 1);
}
