#pragma once
// The daily gift calendar: reads the player's attendance record from the server when the game is
// entered and lays out the 14 day cells of the current cycle with today's cell claimable or taken.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/date_time.h"
#include "social/attend_receiver.h"
#include "state/attend_data.h"

class LocalizationUpdateComponentText;

class AttendManager : public engine::Component, public engine::Singleton<AttendManager> {
  public:
    // Redraws the calendar for the text refresher.
    void AnswerTextRefresh(LocalizationUpdateComponentText& texts);
    static constexpr std::string_view kFirstDayReply = "First Day";
    static constexpr int kTabs = 2;

    // Makes the calendar (hidden) with its day cells under `parent` (the canvas).
    static AttendManager* Create(engine::GameObject* parent);
    static AttendManager* I() { return Instance(); }

    // Reads the record and lays out the calendar.
    void Init_AttendManger();
    // Lays out the cycle's cells around today's cell `day` (cycle 0 the first, 1 the live one).
    void AttendInit(int32_t day, int32_t cycle, bool already);
    // Shows tab n alone.
    void TabSwift(int n);

    // The two cycles from the table download ("ATTEND").
    std::vector<AttendData> AttedDataList;
    engine::GameObject* Group_DailyGift = nullptr;
    std::vector<AttendReceiver*> AttendReceiver_List;
    std::vector<engine::GameObject*> TabList;  // a tab a cycle, named for it
    std::vector<engine::Text*> tabNames;
    engine::ScrollView* scrollRect = nullptr;
    int32_t saveDayIndex = 0;
    bool saveFirstAttendEnd = false;
    bool saveisAlreadyAttend = false;

  protected:

  private:
    engine::Sequence CheckRoutine();
    void LayOut(const std::string& reply, const platform::DateTime& now);
};
