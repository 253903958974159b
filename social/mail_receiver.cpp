/*
 * Builds a mailbox row, fills it with a mail or empties it, and claims its mail when Get is
 * pressed. Create leaves the row empty, and Init and InitNull then switch it between its two
 * looks. A claim asks the server to remove the mail, credits the gift once that is confirmed, has
 * the list fetched again and saves.
 */
#include "social/mail_receiver.h"

#include <string>

#include "engine/log.h"
#include "growth/growth_services.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "shell/localization.h"
#include "social/game_util_gift.h"
#include "social/mail_removal.h"
#include "social/social_layout.h"
#include "social/social_ui.h"
#include "startup/db_connect_black.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kGetKey = "UI_DEFAULT_114";
constexpr std::string_view kOptionGift = "ACTION_CS_999";
constexpr std::string_view kOptionSprite = "Btn_option";

}  // namespace

MailReceiver* MailReceiver::Create(engine::GameObject* parent, int index, std::function<void()> fetchList) {
    const SocialLayout::MailRow& l = SocialLayout::Shipped().mailRow;
    engine::Image* face = UiBuilder::Panel(parent, "MailReceiver_" + std::to_string(index), {{0, 0}, l.Size});
    auto* row = face->gameObject()->AddComponent<MailReceiver>();
    row->fetchList_ = std::move(fetchList);
    row->pivot_MailBoxData =
        UiBuilder::Panel(face->gameObject(), "pivot_MailBoxData", {{0, 0}, l.Size})->gameObject();
    row->pivot_NullMailBoxData =
        UiBuilder::Panel(face->gameObject(), "pivot_NullMailBoxData", {{0, 0}, l.Size})->gameObject();
    engine::GameObject* filled = row->pivot_MailBoxData;
    row->Spt_MailBox_Icon = UiBuilder::Panel(filled, "Spt_MailBox_Icon", l.Icon);
    row->Text_MailBox_title = UiBuilder::Label(filled, "Text_MailBox_title", l.Title, l.FontSize);
    row->Text_MailBox_Info = UiBuilder::Label(filled, "Text_MailBox_Info", l.Info, l.FontSize);
    const UiBuilder::LabelledButton get = UiBuilder::Button(filled, "Btn_Get", l.Get, l.FontSize);
    row->Btn_Get = get.button;
    row->Text_BtnGet = get.label;
    row->Btn_Get->onClick.AddListener([row] { row->ReceiveTicket(); });
    row->InitNull();
    return row;
}

// Stores a copy of the mail, which ReceiveTicket later claims and which the mailbox's claim-all
// collects.
void MailReceiver::Init(const MAIL& mail) {
    SocialUi::ShowOneOf(pivot_MailBoxData, pivot_NullMailBoxData);
    data = mail;
    Btn_Get->interactable = true;
    const SocialLayout::MailRow& l = SocialLayout::Shipped().mailRow;
    if (!mail.GiftAction.empty()) {
        engine::Log::Info(mail.GiftAction);
        SocialUi::ShowGiftIcon(Spt_MailBox_Icon, mail.GiftAction, l.Icon.size, l.IconFit);
    }
    // Has to follow ShowGiftIcon, as it replaces that icon for this one gift, whose code 999 opens
    // the recovery panel.
    if (mail.GiftAction == kOptionGift) {
        GrowthServices::ShowSprite(Spt_MailBox_Icon, kOptionSprite, false, l.Icon.size, l.IconFit);
    }
    Text_MailBox_title->text = mail.mailName;
    Text_MailBox_Info->text = mail.mailMassage;
    Text_BtnGet->text = Localization::GetText(kGetKey);
}

// Dropping the data makes ReceiveTicket do nothing and keeps the row out of a claim-all.
void MailReceiver::InitNull() {
    data.reset();
    SocialUi::ShowOneOf(pivot_NullMailBoxData, pivot_MailBoxData);
    Btn_Get->interactable = false;
}

void MailReceiver::ReceiveTicket() {
    if (!data) return;
    StartSequence(ReceiveRoutine(*data));
}

// Takes the mail by value, since the row may be redrawn with another mail while the reply is
// awaited.
engine::Sequence MailReceiver::ReceiveRoutine(MAIL mail) {
    // Stops a second press from claiming the same mail while the request runs; Init turns the
    // button on again.
    Btn_Get->interactable = false;
    DBConnectBlack::Cover(true);
    platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_MailRemove);
    MailRemoval::AddFields(form, {mail});
    const platform::HttpReply reply = co_await engine::Reply(ServerLink::PostProcedure(form));
    engine::Log::Info(reply.ok ? reply.body : reply.error);
    // The gift is credited after the server confirms the removal, so a failed request or another
    // reply grants nothing.
    if (reply.ok && reply.body == MailRemoval::kComplete && !mail.GiftAction.empty()) {
        GameUtil::ApplyMailGift(mail);
    }
    // Runs after a failed claim too, so the list is asked for again either way.
    fetchList_();
    // Must come after ApplyMailGift, which credits without saving.
    GrowthServices::Save();
    co_await engine::Seconds(kCoverAfterClaim);
    DBConnectBlack::Cover(false);
}
