#include "localserver/mail_service.h"

#include "localserver/bounded_json.h"
#include "localserver/protocol.h"

#include <set>

namespace localserver {

namespace {

constexpr const char* kMailIndex = "mailIndex";
constexpr const char* kMailType = "type";
constexpr const char* kMailTexts[] = {"mailIndex", "mailName",   "mailMassage",
                                      "dateTime",  "GiftAction", "SaveInfo"};
constexpr int kMailTypeNotice = 0;
constexpr int kMailTypeItem = 1;
// A mail is one flat object.
constexpr int kMailDepth = 1;

bool IsMail(const BoundedJson::Json& mail) {
    if (!BoundedJson::HasOnly(
            mail, {"mailIndex", "mailName", "type", "mailMassage", "dateTime", "GiftAction", "SaveInfo"})) {
        return false;
    }
    for (const char* name : kMailTexts) {
        auto it = mail.find(name);
        if (it == mail.end() || !it->is_string()) return false;
    }
    auto type = mail.find(kMailType);
    return type != mail.end() && type->is_number_integer() &&
           (*type == kMailTypeNotice || *type == kMailTypeItem) &&
           !mail[kMailIndex].get<std::string>().empty();
}

std::optional<BoundedJson::Json> ReadMail(std::string_view text) {
    auto mail = BoundedJson::Parse(text, kMailDepth);
    if (!mail || !IsMail(*mail)) return std::nullopt;
    return mail;
}

}  // namespace

Reply MailService::GetMailList(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    std::vector<std::string> mails = store_.Transaction([&] { return store_.ListMails(aes); });
    BoundedJson::Json box;
    box["mailbox"] = BoundedJson::Json::array();
    // Mails a server before these checks kept may fail them; they are left out, not sent.
    for (const std::string& text : mails) {
        if (auto mail = ReadMail(text)) box["mailbox"].push_back(std::move(*mail));
    }
    if (box["mailbox"].empty()) return Reply::Ok(Protocol::kMailEmpty);
    return Reply::Ok(box.dump());
}

Reply MailService::MailPush(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& text = form.Required(Protocol::kMail);
    auto mail = ReadMail(text);
    if (!mail) return Reply::Ok("mail refused: not a mail");
    std::string mail_index = (*mail)[kMailIndex].get<std::string>();
    return store_.Transaction([&] {
        if (store_.HasMail(aes, mail_index)) return Reply::Ok("mail refused: the mail is already in the box");
        store_.AddMail(aes, mail_index, text);
        return Reply::Ok("mail_push_complete");
    });
}

Reply MailService::MailRemove(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    std::int64_t count = form.RequiredInteger(Protocol::kAddFieldCount, 0, kMaxRemovePerRequest);
    std::vector<std::string> named;
    for (std::int64_t i = 0; i < count; ++i) {
        named.push_back(form.Required(Protocol::kMailIndexPrefix + std::to_string(i)));
    }
    if (std::set<std::string>(named.begin(), named.end()).size() != named.size()) {
        return Reply::Ok("mail_pull_failed");
    }
    return store_.Transaction([&] {
        for (const std::string& mail_index : named) {
            if (!store_.HasMail(aes, mail_index)) return Reply::Ok("mail_pull_failed");
        }
        for (const std::string& mail_index : named) store_.RemoveMail(aes, mail_index);
        return Reply::Ok(Protocol::kMailPullComplete);
    });
}

}  // namespace localserver
