#pragma once
// The player's server mailbox: "GetMailList", "MailPush" and "MailRemove" (all named mails or
// none).

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"

namespace localserver {

class MailService {
  public:
    // Most mails one "MailRemove" may name (the client names at most one panel's rows).
    static constexpr std::int64_t kMaxRemovePerRequest = 100;

    explicit MailService(ServerStore& store) : store_(store) {}

    // "empty", or {"mailbox": [MAIL, ...]} in the order the mails arrived.
    Reply GetMailList(const FormRequest& form);
    // Appends the mail in "mail" once it reads as a MAIL whose "mailIndex" is new to the box.
    Reply MailPush(const FormRequest& form);
    // Removes the "mailIndex_{i}" mails, i below "AddFieldCount", and answers
    // "mail_pull_complete"; when any is missing or named twice, removes none.
    Reply MailRemove(const FormRequest& form);

  private:
    ServerStore& store_;
};

}  // namespace localserver
