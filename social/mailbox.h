#pragma once
// The mailbox panel and its exchanges: fetching the waiting mails from the server, showing them in
// the rows, sending a mail to the player's own mailbox, and claiming all shown mails at once (a row
// claims its own). Gifts are credited only after the server confirms their removal.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/link.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/http_client.h"
#include "social/mail.h"
#include "social/mail_receiver.h"

class ServerTime;

class Mailbox : public engine::Component, public engine::Singleton<Mailbox> {
  public:
    // Shows the new-mail mark for the clock.
    void AnswerClock(ServerTime& clock);
    static constexpr size_t kRows = 10;
    // The gift of the first-purchase bonus's item mail.
    static constexpr std::string_view kFirstPurchaseItem = "ACTION_EQUIP_13";
    // The claim-all button's wait: after start and after a claim-all, and while one runs.
    static constexpr float kClaimAllWait = 5;
    static constexpr float kClaimAllRunning = 300;
    // The list content: as wide as its view, one row this high per mail; ten rows tall at creation.
    static constexpr float kRowHeight = 152.4f;

    // Makes the panel (hidden) with its rows under `parent` (the canvas).
    static Mailbox* Create(engine::GameObject* parent);

    // Fetches the mail list; a fetch asked for while one runs is dropped.
    void SERVER_MailCheck();
    // Sends one mail to the player's own server mailbox.
    void Connect_Mail(const MAIL& mail);
    // Claims every mail shown in the rows.
    void AllMail_Receive();
    // Fetches the list again and asks for the first-purchase mails to be sent again when its item mail
    // ("ACTION_EQUIP_13") is not among them.
    void FirstPurchaseItemMailCheck();
    // Row i shows mail i; the rows beyond the mails are emptied.
    void RefreshMailBox();
    // Replaces the list and rows from a list reply; false (logged) when it holds no readable list.
    bool ReadMailList(const platform::HttpReply& reply, bool emptyClears);

    // The player's waiting mails as last fetched.
    std::vector<MAIL> Mail;

    engine::GameObject* pivot = nullptr;
    std::vector<MailReceiver*> list;
    engine::GameObject* Spt_NewMark = nullptr;
    engine::ScrollView* Spt_Deco_Panel = nullptr;
    engine::Button* AllGetBtn = nullptr;
    engine::Text* AllGetBtnText = nullptr;
    float isCanAllMailRecieve = kClaimAllWait;
    bool PushAllMailReceive = false;
    bool isMailCheck = false;

    struct Links {
        // Sends the first-purchase bonus mails (the shop fills it in).
        engine::Link<void()> pushFirstMail{"Mailbox.pushFirstMail"};
    } links;

  protected:
    // The claim-all button's timer and label.
    void Update() override;

  private:
    // Writes the claim-all label's text of `key`, unless it shows that text in this language already.
    void ShowAllGetText(std::string_view key);
    engine::Sequence MailCheckRoutine();
    engine::Sequence PushRoutine(MAIL mail);
    engine::Sequence AllReceiveRoutine();
    engine::Sequence FirstPurchaseCheckRoutine();
    std::vector<MAIL> ShownMails() const;

    std::string_view shownKey_;  // empty: the label shows something else
    std::string shownLanguage_;
};
