/*
 * Builds mails and converts them to and from the JSON exchanged with the server. Make fills in
 * SaveInfo for mails created by the game, while FromJson keeps the SaveInfo it receives, because a
 * claim sends that text back.
 */
#include "social/mail.h"

#include "platform/json_reader.h"
#include "server/net_const.h"
#include "state/id_text.h"

MAIL MAIL::Make(std::string mailName, MailType type, std::string mailMassage, std::string dateTime,
                std::string giftAction) {
    MAIL mail{IdText::MakeRandomId(NetConst::PHP_MAILTYPE_PURCHASE),
              std::move(mailName),
              type,
              std::move(mailMassage),
              std::move(dateTime),
              std::move(giftAction),
              ""};
    // Filled in last because it needs the new id and the other strings have already been moved
    // into the mail. Here the type goes in as a word, "Item" or "Notice", while ToJson writes it
    // as a number.
    mail.SaveInfo = IdText::MailToText(
        {mail.mailIndex, TypeName(mail.type), mail.GiftAction, mail.mailMassage, mail.dateTime});
    return mail;
}

std::string_view MAIL::TypeName(MailType type) {
    return type == MailType::Item ? "Item" : "Notice";
}

platform::Json MAIL::ToJson() const {
    platform::Json json = platform::Json::object();
    json["mailIndex"] = mailIndex;
    json["mailName"] = mailName;
    json["type"] = static_cast<int32_t>(type);
    json["mailMassage"] = mailMassage;
    json["dateTime"] = dateTime;
    json["GiftAction"] = GiftAction;
    json["SaveInfo"] = SaveInfo;
    return json;
}

platform::Result<MAIL> MAIL::FromJson(const platform::Json& json) {
    MAIL mail;
    int32_t type = 0;
    platform::JsonReader reader(json, "mail");
    reader.Read("mailIndex", mail.mailIndex)
        .Read("mailName", mail.mailName)
        .Read("type", type)
        .Read("mailMassage", mail.mailMassage)
        .Read("dateTime", mail.dateTime)
        .Read("GiftAction", mail.GiftAction)
        .Read("SaveInfo", mail.SaveInfo);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    // Checked before the cast so that MailType holds a declared value. An absent type keeps the 0
    // above and reads as Notice.
    if (type != static_cast<int32_t>(MailType::Notice) && type != static_cast<int32_t>(MailType::Item)) {
        return platform::Fail("mail.type: " + std::to_string(type) + " is not a mail type");
    }
    mail.type = static_cast<MailType>(type);
    return mail;
}
