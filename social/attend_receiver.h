#pragma once
// One day cell of the attendance calendar: its gift's icon and count, in today's look with the claim
// button or in the look of the other days; today's button claims the day through the server.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/attend_item.h"

class AttendReceiver : public engine::Component {
  public:
    // The look of a cell: today's, a later day's or an earlier day's.
    static constexpr int kToday = 0;
    static constexpr int kLater = 1;
    static constexpr int kEarlier = -1;
    // The cover stays at most this long after the record was read.
    static constexpr float kCoverLimitSeconds = 10;

    // Makes a cell's objects under `parent` (the calendar content; its place is the calendar's to set).
    static AttendReceiver* Create(engine::GameObject* parent, int index);

    // Draws the cell in a look (other modes change nothing).
    void Init(int mode, const AttendItem& item, const std::string& label);
    // Today's claim button.
    void GetPriceButton();

    AttendItem data;
    engine::GameObject* AttendInfo_Today = nullptr;
    engine::GameObject* AttendInfo_Icon_on = nullptr;
    engine::Image* AttenInfo_ItemIcon = nullptr;
    engine::Text* AttendInfo_ItemCount = nullptr;
    engine::Text* AttendInfo_Today_day = nullptr;
    engine::Button* AttendInfo_GetPriceButton = nullptr;
    engine::Text* AttendInfo_GetPriceButton_Text = nullptr;
    engine::GameObject* AttenInfo_NotToday = nullptr;
    engine::GameObject* AttendInfo_NotToday_Icon_on = nullptr;
    engine::Image* AttendInfo_NotToday_ItemIcon = nullptr;
    engine::Text* AttendInfo_NotToday_ItemCount = nullptr;
    engine::Text* AttendInfo_NotToday_day = nullptr;

  private:
    engine::Sequence ClaimRoutine();
    engine::Sequence HideCoverLater();
    void HideCover();
    void Grant() const;

    bool coverShown_ = false;
    engine::SequenceHandle coverTimer_;
};
