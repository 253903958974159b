/*
 * Builds a day cell with two alternative looks, one of them holding the claim button, and runs the
 * claim behind that button. A tap goes through GetPriceButton to ClaimRoutine, which fetches the
 * attendance record afresh, marks the day in it, sends it back and grants the gift once the server
 * has accepted it. ClaimRoutine and the HideCoverLater timer share the screen cover through
 * coverShown_, and whichever finishes first lifts it. Init has to store the cell's gift before a
 * tap, because the claim works from `data`.
 */
#include "social/attend_receiver.h"

#include "engine/log.h"
#include "growth/get_item_popup.h"
#include "growth/growth_services.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/localization.h"
#include "social/attend_user_data.h"
#include "social/social_layout.h"
#include "social/social_ui.h"
#include "startup/db_connect_black.h"
#include "state/gift_action.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kClaimKey = "UI_DEFAULT_031";
constexpr std::string_view kClaimingKey = "UI_DEFAULT_032";
constexpr std::string_view kClaimedKey = "UI_DEFAULT_033";

// The parts of one look. The icon and count sit under iconOn, while the day label hangs on the
// root, so switching iconOn off would leave the day readable.
struct Look {
    engine::GameObject* root;
    engine::GameObject* iconOn;
    engine::Image* icon;
    engine::Text* count;
    engine::Text* day;
};

Look MakeLook(engine::GameObject* parent, const std::string& name) {
    const SocialLayout::AttendanceCell& l = SocialLayout::Shipped().attendanceCell;
    engine::GameObject* root = UiBuilder::Panel(parent, name, {{0, 0}, l.Size})->gameObject();
    engine::GameObject* iconOn = UiBuilder::Panel(root, name + "_Icon_on", {{0, 0}, l.Size})->gameObject();
    return {root, iconOn, UiBuilder::Panel(iconOn, name + "_ItemIcon", l.Icon),
            UiBuilder::Label(iconOn, name + "_ItemCount", l.Count, l.FontSize),
            UiBuilder::Label(root, name + "_day", l.Day, l.FontSize)};
}

// The count under a gift's icon: its amount, none for equipment.
std::string CountText(const std::string& giftAction) {
    // An unreadable gift is logged and gives an empty count, so the cell is still drawn.
    const auto gift = GiftAction::Parse(giftAction);
    if (!gift) {
        engine::Log::Error("attendance: " + gift.Error());
        return "";
    }
    return gift.Value().kind == GiftAction::kEquip ? "" : std::to_string(gift.Value().n);
}

}  // namespace

AttendReceiver* AttendReceiver::Create(engine::GameObject* parent, int index) {
    const SocialLayout::AttendanceCell& l = SocialLayout::Shipped().attendanceCell;
    engine::Image* face = UiBuilder::Panel(parent, "AttendReceiver_" + std::to_string(index), {{0, 0}, l.Size});
    auto* cell = face->gameObject()->AddComponent<AttendReceiver>();
    const Look today = MakeLook(face->gameObject(), "AttendInfo_Today");
    cell->AttendInfo_Today = today.root;
    cell->AttendInfo_Icon_on = today.iconOn;
    cell->AttenInfo_ItemIcon = today.icon;
    cell->AttendInfo_ItemCount = today.count;
    cell->AttendInfo_Today_day = today.day;
    const UiBuilder::LabelledButton button =
        UiBuilder::Button(today.root, "AttendInfo_GetPriceButton", l.Button, l.FontSize);
    cell->AttendInfo_GetPriceButton = button.button;
    cell->AttendInfo_GetPriceButton_Text = button.label;
    // The button belongs to today's look, so a cell showing the other look offers nothing to tap.
    cell->AttendInfo_GetPriceButton->onClick.AddListener([cell] { cell->GetPriceButton(); });
    const Look other = MakeLook(face->gameObject(), "AttenInfo_NotToday");
    cell->AttenInfo_NotToday = other.root;
    cell->AttendInfo_NotToday_Icon_on = other.iconOn;
    cell->AttendInfo_NotToday_ItemIcon = other.icon;
    cell->AttendInfo_NotToday_ItemCount = other.count;
    cell->AttendInfo_NotToday_day = other.day;
    // A new cell starts in the not-today look until Init chooses one.
    cell->AttendInfo_Today->SetActive(false);
    return cell;
}

void AttendReceiver::Init(int mode, const AttendItem& item, const std::string& label) {
    // An unknown mode leaves the cell untouched, including the gift stored for claiming.
    if (mode != kToday && mode != kLater && mode != kEarlier) return;
    data = item;
    // Later and earlier days are drawn alike here; only today's mode selects the other set of
    // objects.
    const bool today = mode == kToday;
    SocialUi::ShowOneOf(today ? AttendInfo_Today : AttenInfo_NotToday,
                        today ? AttenInfo_NotToday : AttendInfo_Today);
    const SocialLayout::AttendanceCell& l = SocialLayout::Shipped().attendanceCell;
    SocialUi::ShowGiftIcon(today ? AttenInfo_ItemIcon : AttendInfo_NotToday_ItemIcon, item.GiftAction,
                           l.Icon.size, l.IconFit);
    (today ? AttendInfo_ItemCount : AttendInfo_NotToday_ItemCount)->text = CountText(item.GiftAction);
    (today ? AttendInfo_Today_day : AttendInfo_NotToday_day)->text = label;
    // Resets the text a former claim left behind. Whether the button can be pressed is up to the
    // caller, which may also replace this text afterwards.
    if (today) AttendInfo_GetPriceButton_Text->text = Localization::GetText(kClaimKey);
}

void AttendReceiver::GetPriceButton() {
    // A timer left from an earlier claim must not lift this claim's cover.
    StopSequence(coverTimer_);
    StartSequence(ClaimRoutine());
}

void AttendReceiver::HideCover() {
    // Makes lifting the cover a one-time step per claim: the second of the timer and the routine
    // to arrive finds the flag cleared and does nothing.
    if (!coverShown_) return;
    coverShown_ = false;
    DBConnectBlack::Cover(false);
}

engine::Sequence AttendReceiver::HideCoverLater() {
    co_await engine::Seconds(kCoverLimitSeconds);
    HideCover();
}

void AttendReceiver::Grant() const {
    // Runs after the server has taken the record, so the day stays claimed even if the gift text
    // turns out unreadable. An amount of 0 is still passed on.
    const auto gift = GiftAction::Parse(data.GiftAction);
    // Rewards only add: a text that does not read, or a negative amount, grants nothing.
    if (!gift || gift.Value().n < 0) {
        engine::Log::Error("attendance: no gift granted for \"" + data.GiftAction + "\"");
        return;
    }
    GetItemPopup::Required().PushQueue_ATTEND(gift.Value().kind, gift.Value().n);
}

engine::Sequence AttendReceiver::ClaimRoutine() {
    // Switched off before the first wait, so a second tap cannot start another claim while this
    // one is pending.
    AttendInfo_GetPriceButton->interactable = false;
    AttendInfo_GetPriceButton_Text->text = Localization::GetText(kClaimingKey);
    coverShown_ = true;
    DBConnectBlack::Cover(true);
    co_await ServerLink::Required().TimeCheck();
    // Read after the time check has finished, since this text becomes the claim's time stamp. An
    // empty text ends the claim further down.
    const std::string now = ServerTime::Required().OffsetTimeText();

    // The record is read again instead of relying on the drawn state, so claims stored since the
    // calendar was laid out are taken into account.
    const platform::HttpReply check =
        co_await engine::Reply(ServerLink::PostProcedure(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_ATTENDCHK)));
    // Started before the reply is examined: the early returns for a failed request, a reported
    // server state or an unreadable record leave it to this timer to lift the cover. It also
    // limits how long a slow second request keeps the screen covered.
    coverTimer_ = StartSequence(HideCoverLater());
    if (!check.ok) {
        GameUtil::ShowNetworkError();
        co_return;
    }
    if (GameUtil::CheckServerState(NetConst::STATETOKEN_AttendReceiver, check.body)) co_return;
    auto record = AttendUserData::Parse(check.body);
    if (!record || now.empty()) {
        engine::Log::Error("attendance claim: " + (record ? std::string("no server time") : record.Error()));
        co_return;
    }
    // Claim changes the local record, which is then sent back as a whole. A refusal is shown as
    // already claimed, and nothing is sent or granted.
    if (!record.Value().Claim(data.Index, now)) {
        AttendInfo_GetPriceButton_Text->text = Localization::GetText(kClaimedKey);
        HideCover();
        co_return;
    }

    const platform::HttpReply sent = co_await engine::Reply(ServerLink::PostProcedure(
        GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_ATTENDREQUEST, record.Value().ToJsonText())));
    // The gift depends on this second reply: a failed request or a reported server state skips the
    // counter, the flag and the grant alike.
    if (!sent.ok) {
        GameUtil::ShowNetworkError();
    } else if (!GameUtil::CheckServerState(NetConst::STATETOKEN_AttendReceiver, sent.body)) {
        AttendInfo_GetPriceButton_Text->text = Localization::GetText(kClaimedKey);
        PlayerData::Required().RaiseAchievement(AchType::Attendance, 1);
        PlayerData::Record().dr_dailyGift = false;
        Grant();
        // Comes last, after the achievement counter, the daily gift flag and the gift have been
        // handled.
        GrowthServices::Save();
    }
    // Reached after success and failure of the second request; it has no effect if the timer was
    // faster.
    HideCover();
}
