#pragma once
// Delivers one bought shop card: a popup, one mail per gift into the player's own server mailbox
// (souls of a card bought with diamonds are credited at once), the card's sale flag cleared, the
// shop redrawn, a save, and for store purchases the sales and text logs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

#include "social/mail.h"
#include "state/shop_card.h"

class PurchaseReward {
  public:
    using MailPosts = std::vector<std::shared_ptr<platform::HttpCall>>;
    // Delivers the card; the receipt is the store's, none for a card bought with diamonds. A store
    // purchase's mails are posted here and their posts returned, so the caller completes the purchase
    // only once the server has them; they carry ids made from the receipt, so the server refuses a
    // second delivery of a mail it still holds. Nothing is delivered while the first-login screen
    // shows (nothing returned then).
    static std::optional<MailPosts> GiveCard(const ShopCard& card, std::optional<std::string_view> receipt);
    // The mail of one gift: kind "DIA", "SOUL", "POTION" or "EQUIP", the amount or row, and the
    // message's amount text; titled with the card's name.
    // Sends the mail to the player's own server mailbox; its answer is not awaited.
    static void SendMail(const MAIL& mail);
    static MAIL GiftMail(std::string_view cardName, std::string_view kind, int32_t n,
                         std::string_view amountText);
    // "{receipt hash}_Purchase_{gift}": the same for every delivery of one purchase.
    static std::string StoreMailId(std::string_view receipt, int gift);
};
