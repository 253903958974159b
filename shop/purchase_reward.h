#pragma once
// Delivers one bought shop card: a popup, one mail per gift into the player's own server mailbox
// (souls of a card bought with diamonds are credited at once), the card's sale flag cleared, the
// shop redrawn, a save, and for store purchases the sales and text logs.

#include <optional>
#include <string>
#include <string_view>

#include "social/mail.h"
#include "state/shop_card.h"

class PurchaseReward {
  public:
    // Delivers the card; the receipt is the store's, none for a card bought with diamonds. Nothing is
    // delivered while the first-login screen shows (false then).
    static bool GiveCard(const ShopCard& card, std::optional<std::string_view> receipt);
    // The mail of one gift: kind "DIA", "SOUL", "POTION" or "EQUIP", the amount or row, and the
    // message's amount text; titled with the card's name.
    // Sends the mail to the player's own server mailbox; its answer is not awaited.
    static void SendMail(const MAIL& mail);
    static MAIL GiftMail(std::string_view cardName, std::string_view kind, int32_t n,
                         std::string_view amountText);
};
