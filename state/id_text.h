#pragma once
// Random ids for mails the game makes, and the one-line text of a mail the server keeps with it.

#include <string>
#include <string_view>

class IdText {
  public:
    // The parts of a mail that its one-line text carries, unchanged.
    struct MailFields {
        std::string_view mailIndex;
        std::string_view type;  // the name of the mail type: "Notice" or "Item"
        std::string_view GiftAction;
        std::string_view mailMassage;
        std::string_view dateTime;
    };

    // "{random}_{middle}_{random}", each random integer uniform in [0, 2147483647).
    static std::string MakeRandomId(std::string_view middle);

    // "{mailIndex}/{type}/{GiftAction}/{mailMassage}/{dateTime}". Parts are not escaped, so the
    // text is for the server's records only and is never split back into its parts.
    static std::string MailToText(const MailFields& mail);
};
