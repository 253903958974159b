/*
 * Turns one shop card into its gifts and the bookkeeping around them. GiveCard takes one of two
 * paths: with a store receipt it posts each mail itself under an id from StoreMailId and returns
 * the calls, and without one it passes the mails to SendMail and returns an empty list. IAP uses
 * the same StoreMailId to recognise those mails in the mailbox, so the numbering of gifts here and
 * the check there must stay in step.
 */
#include "shop/purchase_reward.h"

#include "growth/get_item_popup.h"
#include "platform/json.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_time.h"
#include "server/toast_manger.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shop/shop_card_receiver.h"
#include "shop/shop_products.h"
#include "social/mailbox.h"
#include "server/server_link.h"
#include "startup/game_initialize.h"
#include "state/gift_action.h"
#include "state/id_text.h"
#include "state/player_data.h"

namespace {

constexpr std::string_view kThanksKey = "UI_ETC_120";
constexpr std::string_view kMailedKey = "UI_ETC_121";
constexpr std::string_view kSoulsPaidKey = "UI_ETC_122";
constexpr std::string_view kRewardKey = "UI_ETC_124";
constexpr std::string_view kPurchaseLogType = "Purchase Product";
constexpr int kMailJsonIndent = 4;

std::string ServerTimeText() {
    return ServerTime::Required().OffsetTimeText();
}

bool OnFirstLoginScreen() {
    return GameInitialize::Required().isFirstLoginScreen();
}

// FNV-1a: stable across runs and builds, unlike std::hash.
uint32_t Fnv1a(std::string_view text) {
    constexpr uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    uint32_t hash = kOffset;
    // The cast matters: where char is signed, a byte above 127 would widen to a negative number
    // and change the upper bits, so platforms would disagree on the hash. The product wraps at 32
    // bits by design.
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * kPrime;
    return hash;
}

}  // namespace

std::string PurchaseReward::StoreMailId(std::string_view receipt, int gift) {
    // Clears the top bit, so the number also fits a signed 32-bit integer. Receipt "a" hashes to
    // 3826002220 and gives "1678518572_Purchase_0" for its first gift.
    constexpr uint32_t kNonNegative = 0x7fffffffu;
    return std::to_string(Fnv1a(receipt) & kNonNegative) + "_" +
           std::string(NetConst::PHP_MAILTYPE_PURCHASE) + "_" + std::to_string(gift);
}

void PurchaseReward::SendMail(const MAIL& mail) {
    Mailbox::Required().Connect_Mail(mail);
}

MAIL PurchaseReward::GiftMail(std::string_view cardName, std::string_view kind, int32_t n,
                              std::string_view amountText) {
    return MAIL::Make(GameUtil::PrefixText(cardName), MailType::Item,
                      Localization::GetText(kRewardKey) + " " + std::string(amountText), ServerTimeText(),
                      GiftAction::Make(kind, n));
}

std::optional<PurchaseReward::MailPosts> PurchaseReward::GiveCard(const ShopCard& card,
                                                                  std::optional<std::string_view> receipt) {
    // Tested before any side effect, so a refused card leaves no popup, mail or save behind.
    if (OnFirstLoginScreen()) return std::nullopt;
    PlayerData& player = PlayerData::Required();
    const bool diaCard = card.type_purchase == PurchaseLimit::BuyableWithDia;
    const std::string name = Localization::GetText(card.LocalizationTextKey);

    GetItemPopup::Required().PushQueue(GetItemPopup::Make_Gid(
        name, card.spt_Index, name, Localization::GetText(kThanksKey),
        diaCard ? name + " " + Localization::GetText(kSoulsPaidKey) : Localization::GetText(kMailedKey)));

    MailPosts posts;
    // Gifts are numbered by the posts made so far, and a gift the card lacks uses no number:
    // diamonds plus two pieces of equipment become 0, 1 and 2. Changing the order of the
    // deliveries below would give a repeated purchase different ids for the same gifts.
    const auto deliver = [&](MAIL mail) {
        if (!receipt) {
            SendMail(mail);
            return;
        }
        // The id must be set before SaveInfo and the JSON are built, since SaveInfo contains it.
        mail.mailIndex = StoreMailId(*receipt, static_cast<int>(posts.size()));
        mail.SaveInfo = IdText::MailToText(
            {mail.mailIndex, MAIL::TypeName(mail.type), mail.GiftAction, mail.mailMassage, mail.dateTime});
        posts.push_back(ServerLink::PostProcedure(GameUtil::MakeRequestForm(
            NetConst::PHP_FTYPE_MailPush, platform::DumpJson(mail.ToJson(), kMailJsonIndent))));
    };
    if (card.Gift_Dia >= 1) deliver(GiftMail(name, GiftAction::kDia, card.Gift_Dia, GameUtil::DiaText(card.Gift_Dia)));
    if (card.Gift_Soul >= 1) {
        if (diaCard) {
            // Credited directly, so this gift adds no mail and no post.
            ReActUI::Required().ReAct_Soul(card.Gift_Soul);
        } else {
            deliver(GiftMail(name, GiftAction::kSoul, card.Gift_Soul, GameUtil::SoulText(card.Gift_Soul)));
        }
    }
    if (card.Gift_Potion >= 1)
        deliver(GiftMail(name, GiftAction::kPotion, card.Gift_Potion, GameUtil::PotionText(card.Gift_Potion)));
    for (const auto& row : card.GiftsList) {
        // The table loader leaves an entry empty when no equipment row has its TableID.
        if (row == nullptr) continue;
        // The mail carries the row's position in the equipment list, not its TableID.
        deliver(GiftMail(name, GiftAction::kEquip, row->IndexOfList, Localization::GetText(row->LocalizationTextKey)));
    }

    // Cleared before the shop is redrawn and the player saved, so both see the new flag.
    ShopProducts::ClearSaleFlag(player.saveData(), card.productID);
    ShopCardReceiver::InitAll();
    Sound::Required().PlaySound(SoundTarget::ShopBuy);
    player.Save();

    // Sales logs need a receipt, so cards bought with diamonds are left out.
    if (!diaCard && receipt) {
        ToastManger& toast = ToastManger::Required();
        toast.SendCountSalesLogData(card, *receipt);
        toast.SendToastLog(kPurchaseLogType, *receipt);
    }
    // An empty list still means delivered; only nullopt means that nothing was given.
    return posts;
}
