/*
 * Runs the mailbox panel: it fetches the mail list, shows it in a fixed set of rows, pushes new
 * mails and claims all shown mails at once. Replies to both list requests pass through
 * ReadMailList, which replaces Mail and redraws the rows. Update drives the claim-all button from
 * Mail and the countdown. Two flags tie the routines together: isMailCheck keeps a second mail
 * check from starting, and PushAllMailReceive lets a claim-all wait for the list fetch.
 */
#include "social/mailbox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "growth/growth_services.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/localization.h"
#include "shell/menu_bar.h"
#include "social/game_util_gift.h"
#include "social/mail_removal.h"
#include "social/social_layout.h"
#include "startup/db_connect_black.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kEmptyReply = "empty";
constexpr std::string_view kNullReply = "null";
constexpr std::string_view kClaimAllKey = "UI_DEFAULT_113";
constexpr std::string_view kNoMailKey = "UI_ETC_065";
constexpr std::string_view kGettingKey = "UI_ETC_132";
// Mails travel pretty-printed, as the other record forms do.
constexpr int kJsonIndent = 4;

}  // namespace

// Creates all kRows rows once; later lists refill them instead of making new ones. A row gets
// SERVER_MailCheck as its callback, so a single claim refreshes the whole box.
Mailbox* Mailbox::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("Mailbox", parent);
    auto* box = root->AddComponent<Mailbox>();
    const SocialLayout::Mailbox& l = SocialLayout::Shipped().mailbox;
    box->pivot = UiBuilder::Panel(root, "Group_MailBox", MenuBar::kWindow, "Panel_Window")->gameObject();
    MenuBar::AddCloseButton(box->pivot);
    // Under the close button, above the claim-all button at the panel's foot.
    box->Spt_Deco_Panel = UiBuilder::Scroll(box->pivot, "Spt_Deco_Panel", l.List.In(MenuBar::kWindow.size));
    box->Spt_Deco_Panel->SetContentSize({l.List.width, kRowHeight * static_cast<float>(kRows)});
    for (size_t i = 0; i < kRows; ++i) {
        MailReceiver* row = MailReceiver::Create(box->Spt_Deco_Panel->content, static_cast<int>(i),
                                                 [box] { box->SERVER_MailCheck(); });
        UiBuilder::PlaceInGrid(row->gameObject(), i, 1, {l.List.width, kRowHeight});
        box->list.push_back(row);
    }
    // The layout's y is measured from the panel's foot, so half the window height is taken off to
    // get a position from its centre.
    const UiBuilder::Box allGet{{l.AllGet.position.x, l.AllGet.position.y - MenuBar::kWindow.size.y / 2},
                                l.AllGet.size};
    const UiBuilder::LabelledButton all = UiBuilder::Button(box->pivot, "AllGetBtn", allGet, l.FontSize);
    box->AllGetBtn = all.button;
    box->AllGetBtnText = all.label;
    box->AllGetBtn->onClick.AddListener([box] { box->AllMail_Receive(); });
    // The new-mail mark goes onto the menu button, which stays visible while the panel is closed.
    box->Spt_NewMark = UiBuilder::Panel(root, "Spt_NewMark", l.NewMark)->gameObject();
    box->Spt_NewMark->SetActive(false);
    box->pivot->SetActive(false);
    return box;
}

// The callback keeps a pointer to this mailbox, so it must not be called after the mailbox is
// gone.
void Mailbox::AnswerClock(ServerTime& clock) {
    clock.showMailMark = [this](bool show) { Spt_NewMark->SetActive(show); };
}

// While the countdown is above zero the button is off. Above kClaimAllWait the label says the
// mails are being fetched; below that it shows the seconds left, so 2.6 reads as 3. At zero the
// button follows whether Mail has entries.
void Mailbox::Update() {
    if (isCanAllMailRecieve > 0) {
        AllGetBtn->interactable = false;
        isCanAllMailRecieve -= engine::Time::deltaTime();
        if (isCanAllMailRecieve > kClaimAllWait) {
            AllGetBtnText->text = Localization::GetText(kGettingKey);
        } else {
            // A long last frame can take the rest below zero; without the clamp, -0.8 would show
            // as -1.
            AllGetBtnText->text = std::to_string(std::lround(std::max(isCanAllMailRecieve, 0.0f)));
        }
        // The countdown wrote over the label, so the remembered key is cleared to make
        // ShowAllGetText set it again.
        shownKey_ = {};
        return;
    }
    AllGetBtn->interactable = !Mail.empty();
    ShowAllGetText(Mail.empty() ? kNoMailKey : kClaimAllKey);
}

// Called each idle frame, so it looks the text up again only when the key or the language has
// changed.
void Mailbox::ShowAllGetText(std::string_view key) {
    if (key == shownKey_ && shownLanguage_ == Localization::language()) return;
    shownKey_ = key;
    shownLanguage_ = Localization::language();
    AllGetBtnText->text = Localization::GetText(key);
}

// A call during a running check is dropped, not queued. The flag is set before the sequence
// starts, so two calls in one frame start one fetch.
void Mailbox::SERVER_MailCheck() {
    if (isMailCheck) {
        engine::Log::Info("isMailCheck true");
        return;
    }
    isMailCheck = true;
    StartSequence(MailCheckRoutine());
}

void Mailbox::Connect_Mail(const MAIL& mail) {
    StartSequence(PushRoutine(mail));
}

void Mailbox::AllMail_Receive() {
    StartSequence(AllReceiveRoutine());
}

void Mailbox::FirstPurchaseItemMailCheck() {
    StartSequence(FirstPurchaseCheckRoutine());
}

// Mails beyond the last row stay in Mail without being shown; rows beyond the last mail are
// emptied.
void Mailbox::RefreshMailBox() {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < Mail.size()) {
            list[i]->Init(Mail[i]);
        } else {
            list[i]->InitNull();
        }
    }
}

// Gathers the mails in a local list and replaces Mail at the end, so one bad element rejects the
// whole reply and the old list stays. An "empty" reply clears the list or is ignored, as
// emptyClears says; "null" is ignored in both cases.
bool Mailbox::ReadMailList(const platform::HttpReply& reply, bool emptyClears) {
    if (!reply.ok) {
        engine::Log::Warning("mail list: " + reply.error);
        return false;
    }
    std::vector<MAIL> mails;
    if (reply.body == kEmptyReply && emptyClears) {
        // The server answers "empty" once the last mail is claimed: the rows must not keep showing it.
    } else if (reply.body == kEmptyReply || reply.body == kNullReply) {
        return false;
    } else {
        const auto json = platform::ParseJson(reply.body);
        const platform::Json* array = json && json.Value().is_object() && json.Value().contains("mailbox")
                                          ? &json.Value()["mailbox"]
                                          : nullptr;
        if (array == nullptr || !array->is_array()) {
            engine::Log::Error("mail list: the reply holds no mailbox list");
            return false;
        }
        for (const platform::Json& element : *array) {
            auto mail = MAIL::FromJson(element);
            if (!mail) {
                engine::Log::Error("mail list: " + mail.Error());
                return false;
            }
            mails.push_back(std::move(mail).Value());
        }
    }
    Mail = std::move(mails);
    // Fits the scroll height to the mails: three mails give three row heights.
    Spt_Deco_Panel->SetContentSize({Spt_Deco_Panel->transform().size().x, kRowHeight * static_cast<float>(Mail.size())});
    RefreshMailBox();
    return true;
}

// Reads the rows rather than Mail, so a claim-all covers what is on show and leaves mails without
// a row for a later claim.
std::vector<MAIL> Mailbox::ShownMails() const {
    std::vector<MAIL> mails;
    for (const MailReceiver* row : list) {
        if (row->data) mails.push_back(*row->data);
    }
    return mails;
}

engine::Sequence Mailbox::MailCheckRoutine() {
    DBConnectBlack::Cover(true);
    const platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_GetMailList);
    ReadMailList(co_await engine::Reply(ServerLink::PostProcedure(form)), true);
    DBConnectBlack::Cover(false);
    // Cleared whether or not the list was read, because AllReceiveRoutine waits on it and would
    // otherwise hang after a failed fetch.
    PushAllMailReceive = false;
    co_await engine::NextFrame();
    isMailCheck = false;
}

// A failed push is logged and not tried again, and the shown list is not fetched afterwards.
engine::Sequence Mailbox::PushRoutine(MAIL mail) {
    DBConnectBlack::Cover(true);
    const std::string text = platform::DumpJson(mail.ToJson(), kJsonIndent);
    const platform::HttpReply reply = co_await engine::Reply(
        ServerLink::PostProcedure(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_MailPush, text)));
    if (!reply.ok) engine::Log::Error("mail push of " + mail.mailIndex + ": " + reply.error);
    DBConnectBlack::Cover(false);
}

engine::Sequence Mailbox::AllReceiveRoutine() {
    DBConnectBlack::Cover(true);
    PushAllMailReceive = true;
    // Starts the countdown with which Update keeps the claim-all button off during the request.
    isCanAllMailRecieve = kClaimAllRunning;
    // The mails as sent: their gifts are the ones the server's confirmation covers, even should a
    // fetch redraw the rows meanwhile.
    const std::vector<MAIL> mails = ShownMails();
    platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_MailRemove);
    MailRemoval::AddFields(form, mails, MailRemoval::CountField::Last);
    engine::Log::Info("[메일 삭제요청 갯수] " + std::to_string(mails.size()));
    const platform::HttpReply reply = co_await engine::Reply(ServerLink::PostProcedure(form));
    if (reply.ok && reply.body == MailRemoval::kComplete) {
        // One confirmation covers the whole batch, so the gifts are credited together or not at
        // all; mails without a gift are skipped.
        for (const MAIL& mail : mails) {
            if (!mail.GiftAction.empty()) GameUtil::ApplyMailGift(mail);
        }
        SERVER_MailCheck();
        // Waits for the fresh list, so the cover stays requested until the claimed mails have been
        // dealt with by the fetch.
        co_await engine::Until([this] { return !PushAllMailReceive; });
    } else {
        engine::Log::Info("[메일 삭제 실패] " + (reply.ok ? reply.body : reply.error));
    }
    co_await engine::NextFrame();
    DBConnectBlack::Cover(false);
    // The gifts above are credited in memory, so this save has to come after the loop.
    GrowthServices::Save();
    // Moves Update from the fetching text to the visible seconds, after a failed claim as well.
    isCanAllMailRecieve = kClaimAllWait;
}

engine::Sequence Mailbox::FirstPurchaseCheckRoutine() {
    DBConnectBlack::Cover(true);
    const platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_GetMailList);
    // An "empty" reply leaves the list as it was here: this check must not take a stale or lost
    // answer for proof that the bonus mail is gone.
    ReadMailList(co_await engine::Reply(ServerLink::PostProcedure(form)), false);
    DBConnectBlack::Cover(false);
    PushAllMailReceive = false;
    // Compares the whole gift text, in the list as it stands after the read. When no mail matches,
    // the linked callback, if set, is asked to push the bonus mail.
    const bool found = std::any_of(Mail.begin(), Mail.end(),
                                   [](const MAIL& mail) { return mail.GiftAction == kFirstPurchaseItem; });
    if (!found && links.pushFirstMail) links.pushFirstMail();
}
