#pragma once
// The game's clock: the time the server last reported, kept running with the frame time, the
// countdown to the next daily reset, the check at entry whether that reset is due, and the away
// reward for the minutes since the last save.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "platform/date_time.h"
#include "platform/result.h"
#include "shell/clock_panels.h"
#include "state/daily_reset.h"

struct PlayerSaveData;

class ServerTime : public engine::Component, public engine::Singleton<ServerTime> {
  public:
    // Makes the clock under `parent`; it writes into the panels (none when they are not given).
    static ServerTime* Create(engine::GameObject* parent, const ClockPanels& panels = {});
    static ServerTime* I() { return Instance(); }

    // Sets the clock from a "TimeCheck" reply or a save reply's "ServerTime": the raw text, its time,
    // and that time on the device's UTC offset. A text that is not "yyMMddHHmmss" changes nothing.
    platform::Status SetServerTime(std::string_view reply);
    bool isSet() const { return !OffsetServerTime.empty(); }
    // The running clock in the invariant date-and-time text.
    std::string OffsetTimeText() const { return ServerTime_Offest.ToInvariantText(); }

    // Writes the countdown to the coming midnight into every label of InitServerTimeRemain.
    void GetServerTime();
    // Starts the once-per-entry check: when the clock and the last reset time are known and the
    // midnight after that reset has passed, runs the daily reset (dailyReset).
    void dailyResetCheck();
    // Pays gold for the away time from `startText` ("yyMMddHHmmss") to `now` when it is over five
    // minutes, shows it on the panel, and then saves whether or not anything was paid.
    void LostTimePrice(std::string_view startText, const platform::DateTime& now);
    // The gold of an away time: ((HigherStage x 5 x minutes) + bonus point) x (1 + bonus rate / 100),
    // doubled once the fast-growth package is bought; minutes clamped to one day.
    static uint64_t LostTimeGold(const PlayerSaveData& record, int64_t awaySeconds);
    // The number of waiting mails; the new-mail mark shows from 1 on.
    void SetMailboxCount(int32_t count);

    std::string RawServerTime;
    platform::DateTime ServerTime_Raw;
    platform::DateTime ServerTime_Offest;
    std::string OffsetServerTime;
    std::string SaveDateTime;
    std::string DailyReset_DateTime;
    std::string dr_dailyVideoLastWatchTime;
    int32_t MailboxCount = 0;

    engine::GameObject* Group_TimeData = nullptr;
    std::vector<engine::Text*> InitServerTimeRemain;
    engine::GameObject* Group_LostTimePrice = nullptr;
    engine::Text* Text_TimeWatch_Value = nullptr;
    engine::Text* Text_Reward = nullptr;

    // Shows or hides the mailbox's new-mail mark.
    engine::Link<void(bool)> showMailMark{"ServerTime.showMailMark"};
    // The daily reset the check runs once it is due (GameUtil::DailyReset).
    engine::Link<void()> dailyReset{"ServerTime.dailyReset"};

    static DailyReset::CountdownWords CountdownWords();

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Sequence DailyResetCheckRoutine();
    static std::string AwayText(int64_t awaySeconds);

    // Frame time not yet a whole second of the clock.
    double pendingSeconds_ = 0;
    // The last countdown text, whose buffer the next one reuses.
    std::string countdown_;
};
