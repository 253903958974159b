#pragma once
// One mail of the player's server mailbox; its field names are its JSON keys.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/result.h"

enum class MailType : int32_t { Notice = 0, Item = 1 };

struct MAIL {
    std::string mailIndex;
    std::string mailName;
    MailType type = MailType::Notice;
    std::string mailMassage;
    std::string dateTime;
    std::string GiftAction;  // empty for a mail without a gift
    std::string SaveInfo;    // the whole mail as one text, sent back when it is claimed

    // A mail the game makes: a random "..._Purchase_..." id and its SaveInfo filled in.
    static MAIL Make(std::string mailName, MailType type, std::string mailMassage, std::string dateTime,
                     std::string giftAction);
    static std::string_view TypeName(MailType type);

    platform::Json ToJson() const;
    // A field of the wrong type or a type number other than 0 and 1 fails; absent fields stay empty.
    static platform::Result<MAIL> FromJson(const platform::Json& json);

    friend bool operator==(const MAIL&, const MAIL&) = default;
};
