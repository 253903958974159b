/*
 * Builds a hidden window with one row of day cells and two tabs, then fills it from a server
 * reply. Init_AttendManger starts CheckRoutine, which asks for the record and either draws the
 * first day directly or passes the text to LayOut. LayOut parses it, lets AttendCalendar pick
 * today's cell and hands the result to AttendInit. AttendInit does the drawing and keeps its
 * arguments, so a text refresh can repeat it without asking the server. AttedDataList has to be
 * filled before the reply is drawn, since the cells take their gifts from it.
 */
#include "social/attend_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "social/attend_calendar.h"
#include "social/social_layout.h"
#include "startup/db_connect_black.h"
#include "state/daily_reset.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kDayWordKey = "UI_DEFAULT_030";
constexpr std::string_view kClaimedKey = "UI_DEFAULT_033";
constexpr std::string_view kLoadErrorKey = "UI_NOTICE_023";

}  // namespace

AttendManager* AttendManager::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("AttendManager", parent);
    auto* manager = root->AddComponent<AttendManager>();
    const SocialLayout::Attendance& l = SocialLayout::Shipped().attendance;
    const UiBuilder::Box window{MenuBar::kWindow.position, {MenuBar::kWindow.size.x, l.Height}};
    manager->Group_DailyGift = UiBuilder::Panel(root, "Group_DailyGift", window, "Panel_Window")->gameObject();
    MenuBar::AddCloseButton(manager->Group_DailyGift);
    manager->scrollRect = UiBuilder::Scroll(manager->Group_DailyGift, "scrollRect", l.List);
    manager->scrollRect->horizontal = true;
    manager->scrollRect->vertical = false;
    const auto days = static_cast<size_t>(NetConst::AttendDays);
    // The content is one row as wide as the full set of cells, which is why scrolling is
    // horizontal only.
    manager->scrollRect->SetContentSize({l.CellStep * static_cast<float>(days), l.List.size.y});
    for (size_t k = 0; k < days; ++k) {
        AttendReceiver* cell = AttendReceiver::Create(manager->scrollRect->content, static_cast<int>(k));
        UiBuilder::PlaceInGrid(cell->gameObject(), k, days, {l.CellStep, l.List.size.y});
        manager->AttendReceiver_List.push_back(cell);
    }
    for (int n = 0; n < kTabs; ++n) {
        const std::string name = "Tab_" + std::to_string(n);
        engine::GameObject* tab = UiBuilder::Panel(manager->Group_DailyGift, name, l.Tab)->gameObject();
        // TabList and tabNames grow together, so an index valid for one is valid for the other;
        // AttendInit checks only TabList before using both.
        manager->TabList.push_back(tab);
        manager->tabNames.push_back(UiBuilder::Label(tab, name + "_Text", {{}, l.Tab.size}, l.TabFontSize));
    }
    manager->TabSwift(0);
    manager->Group_DailyGift->SetActive(false);
    return manager;
}

void AttendManager::AnswerTextRefresh(LocalizationUpdateComponentText& texts) {
    texts.links.attendance = [this] {
        // A text refresh before entering the game finds no calendar to redraw yet.
        if (AttedDataList.empty()) return;
        // Repeats the last layout. The cycle was kept only as zero or not zero, which is enough to
        // restore cycle 0 or 1.
        AttendInit(saveDayIndex, saveFirstAttendEnd ? 1 : 0, saveisAlreadyAttend);
    };
}

void AttendManager::Init_AttendManger() {
    StartSequence(CheckRoutine());
}

void AttendManager::TabSwift(int n) {
    for (size_t i = 0; i < TabList.size(); ++i) TabList[i]->SetActive(static_cast<int>(i) == n);
}

void AttendManager::AttendInit(int32_t day, int32_t cycle, bool already) {
    // Kept before any check, so a later text refresh replays exactly this call.
    saveDayIndex = day;
    saveFirstAttendEnd = cycle != 0;
    saveisAlreadyAttend = already;
    // The sign is tested first, because a negative cycle cast to size_t would become a huge index.
    const bool hasCycle = cycle >= 0 && static_cast<size_t>(cycle) < AttedDataList.size();
    // A static empty list lets `items` be a reference in both cases, without copying the cycle's
    // days.
    static const std::vector<AttendItem> kNoDays;
    const std::vector<AttendItem>& items = hasCycle ? AttedDataList[static_cast<size_t>(cycle)].list : kNoDays;
    // Both errors are only logged and drawing goes on. Without a cycle the list is empty, so the
    // loop below hides the cells; with a day outside the cycle, no cell gets today's look.
    if (!hasCycle) {
        engine::Log::Error("attendance: no cycle " + std::to_string(cycle) + " in the table");
    } else if (day < 0 || static_cast<size_t>(day) >= items.size()) {
        // The log counts days from 1: index 9 in a cycle of 7 days is reported as day 10.
        engine::Log::Error("attendance: cycle " + std::to_string(cycle) + " of the table has " +
                           std::to_string(items.size()) + " days; day " + std::to_string(day + 1) +
                           " has no gift to claim");
    }
    // The calendar's title is the cycle's name.
    if (hasCycle && static_cast<size_t>(cycle) < TabList.size()) {
        TabSwift(cycle);
        tabNames[static_cast<size_t>(cycle)]->text =
            Localization::GetText(AttedDataList[static_cast<size_t>(cycle)].LocalizationTextKey);
    }
    // A cell shows a day of the table's cycle; the cells past its days stay hidden.
    for (size_t k = 0; k < AttendReceiver_List.size(); ++k) {
        AttendReceiver* cell = AttendReceiver_List[k];
        // A cycle of 7 days shows cells 0 to 6 and hides the rest. The check that follows keeps
        // items[k] within the list.
        cell->gameObject()->SetActive(k < items.size());
        if (k >= items.size()) continue;
        const std::string label = std::to_string(k + 1) + " " + Localization::GetText(kDayWordKey);
        const int32_t index = static_cast<int32_t>(k);
        if (index == day) {
            cell->Init(AttendReceiver::kToday, items[k], label);
            // Set in both directions, because a claim switches the button off and Init does not
            // touch it. The claimed text has to come after Init, which writes the claim text.
            cell->AttendInfo_GetPriceButton->interactable = !already;
            if (already) cell->AttendInfo_GetPriceButton_Text->text = Localization::GetText(kClaimedKey);
        } else {
            // For day -1 each index is larger, so the shown cells are drawn as later days.
            cell->Init(index > day ? AttendReceiver::kLater : AttendReceiver::kEarlier, items[k], label);
        }
    }
    // Scrolls in proportion to the day: day 0 sits at the left edge, and day 7 of 14 gives 0.5.
    scrollRect->SetNormalizedPosition(
        {static_cast<float>(day) / static_cast<float>(NetConst::AttendDays), 1.0f});
}

engine::Sequence AttendManager::CheckRoutine() {
    DBConnectBlack::Cover(true);
    // Copied before the request is sent, so the day is judged by the time of asking, however long
    // the reply takes.
    const platform::DateTime now = ServerTime::Required().ServerTime_Offest;
    const platform::HttpReply reply =
        co_await engine::Reply(ServerLink::PostProcedure(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_ATTENDCHK)));
    if (!reply.ok) {
        // The branches are tried in order: a failed request, then a server state that
        // CheckServerState reports, which leaves the calendar as it is, then the plain first-day
        // text, which is no record and must not reach the parser. The cover is lifted after
        // whichever branch ran.
        GameUtil::ShowNetworkError();
    } else if (GameUtil::CheckServerState(NetConst::STATETOKEN_AttendReceiver, reply.body)) {
    } else if (reply.body == kFirstDayReply) {
        AttendInit(0, 0, false);
    } else {
        LayOut(reply.body, now);
    }
    DBConnectBlack::Cover(false);
}

void AttendManager::LayOut(const std::string& reply, const platform::DateTime& now) {
    // A failed parse is carried on as a failed date, so the single check below handles an
    // unreadable record and an unreadable save time alike.
    const auto record = AttendUserData::Parse(reply);
    const auto saved = record ? platform::DateTime::ParseInvariantText(record.Value().SaveDateTime)
                              : platform::Result<platform::DateTime>(platform::Fail(record.Error()));
    if (!saved) {
        engine::Log::Error("attendance check: " + saved.Error());
        Notice::Required().Set(NoticeType::OneButton, Localization::GetText(kLoadErrorKey));
        Group_DailyGift->SetActive(false);
        return;
    }
    // Used for the log lines only; AttendCalendar works out the same midnight for itself.
    const platform::DateTime midnight = DailyReset::NextMidnight(saved.Value());
    engine::Log::Info("Attend save : " + saved.Value().ToInvariantText());
    engine::Log::Info("Attend SaveToMidnight : " + midnight.ToInvariantText());
    engine::Log::Info("Attend ServerTime_Offest : " + now.ToInvariantText());
    if (midnight < now) {
        engine::Log::Info("출석체크가 가능합니다");
    } else {
        engine::Log::Info("출석체크를 할 수 없습니다.");
        engine::Log::Info(DailyReset::CountdownText(midnight.SecondsSince(saved.Value()),
                                                    ServerTime::CountdownWords()));
    }
    // When no cell can be placed, the cells keep what was drawn last.
    if (const auto today = AttendCalendar::Today(record.Value(), saved.Value(), now)) {
        AttendInit(today->day, today->cycle, today->already);
    }
    // The calendar shows itself unless the player has opened another window meanwhile; then it waits
    // for its menu button.
    if (!DrawView_Data::Required().AnyBarWindowShows(Group_DailyGift)) Group_DailyGift->SetActive(true);
}
