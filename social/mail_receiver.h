#pragma once
// One row of the mailbox panel: a mail's icon, title and message with its Get button, or the empty
// look; the Get button claims the row's mail from the server.

#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/mail.h"

class MailReceiver : public engine::Component {
  public:
    // Seconds the cover stays after a claim's reply.
    static constexpr float kCoverAfterClaim = 0.5f;

    // Makes a row's objects under `parent` (the list content; its place is the list's to set), empty;
    // `fetchList` fetches the mailbox's list again after a claim.
    static MailReceiver* Create(engine::GameObject* parent, int index, std::function<void()> fetchList);

    void Init(const MAIL& mail);
    void InitNull();
    // The Get button: claims the row's mail, when it holds one.
    void ReceiveTicket();

    engine::Image* Spt_MailBox_Icon = nullptr;
    engine::Text* Text_MailBox_title = nullptr;
    engine::Text* Text_MailBox_Info = nullptr;
    engine::Button* Btn_Get = nullptr;
    engine::Text* Text_BtnGet = nullptr;
    engine::GameObject* pivot_MailBoxData = nullptr;
    engine::GameObject* pivot_NullMailBoxData = nullptr;
    std::optional<MAIL> data;

  private:
    engine::Sequence ReceiveRoutine(MAIL mail);

    std::function<void()> fetchList_;
};
