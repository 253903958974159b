#include "localserver/mail_service.h"

#include "localserver/protocol.h"

#include <nlohmann/json.hpp>

#include <set>

namespace localserver {

namespace {

constexpr const char* kMailIndex = "mailIndex";
constexpr const char* kMailType = "type";
constexpr const char* kMailTexts[] = {"mailIndex", "mailName",   "mailMassage",
                                      "dateTime",  "GiftAction", "SaveInfo"};
constexpr int kMailTypeNotice = 0;
constexpr int kMailTypeItem = 1;

bool IsMail(const nlohmann::ordered_json& mail) {
    if (!mail.is_object()) return false;
    for (const char* name : kMailTexts) {
        auto it = mail.find(name);
        if (it == mail.end() || !it->is_string()) return false;
    }
    auto type = mail.find(kMailType);
    return type != mail.end() && type->is_number_integer() &&
           (*type == kMailTypeNotice || *type == kMailTypeItem) &&
           !mail[kMailIndex].get<std::string>().empty();
}

}  // namespace

Reply MailService::GetMailList(const FormRequest& form) {
    std::vector<std::string> mails = store_.ListMails(form.Required(Protocol::kAesUserId));
    if (mails.empty()) return Reply::Ok(Protocol::kMailEmpty);
    nlohmann::ordered_json box;
    box["mailbox"] = nlohmann::ordered_json::array();
    for (const std::string& mail : mails) box["mailbox"].push_back(nlohmann::ordered_json::parse(mail));
    return Reply::Ok(box.dump());
}

Reply MailService::MailPush(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& text = form.Required(Protocol::kMail);
    nlohmann::ordered_json mail = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!IsMail(mail)) return Reply::Ok("mail refused: not a mail");
    std::string mail_index = mail[kMailIndex].get<std::string>();
    if (store_.HasMail(aes, mail_index)) return Reply::Ok("mail refused: the mail is already in the box");
    store_.AddMail(aes, mail_index, text);
    return Reply::Ok("mail_push_complete");
}

Reply MailService::MailRemove(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    std::int64_t count = form.RequiredInteger(Protocol::kAddFieldCount, 0, kMaxRemovePerRequest);
    std::set<std::string> named;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string& mail_index = form.Required(Protocol::kMailIndexPrefix + std::to_string(i));
        if (!named.insert(mail_index).second || !store_.HasMail(aes, mail_index)) {
            return Reply::Ok("mail_pull_failed");
        }
    }
    for (const std::string& mail_index : named) store_.RemoveMail(aes, mail_index);
    return Reply::Ok(Protocol::kMailPullComplete);
}

}  // namespace localserver
