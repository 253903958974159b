#pragma once
// The server's removal of claimed mails, shared by the mailbox and its rows: the request's fields and
// the reply's word for a done removal.

#include <string_view>
#include <vector>

#include "platform/http_client.h"
#include "social/mail.h"

class MailRemoval {
  public:
    // The server's word for a removal of every named mail.
    static constexpr std::string_view kComplete = "mail_pull_complete";

    enum class CountField { First, Last };

    // Adds "AddFieldCount" and, for each mail i, "mailIndex_{i}" and "savedata_{i}".
    static void AddFields(platform::Form& form, const std::vector<MAIL>& mails,
                          CountField count = CountField::First);
};
