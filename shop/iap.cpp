/*
 * Carries a store purchase from the tap on a card to the moment the store may close it. BuyProduct
 * leads to the store, which reports back through ProcessPurchase; that delivers the card through
 * PurchaseReward::GiveCard and answers Pending while gift mails are still on their way.
 * CompleteWhenMailed then confirms the purchase, or files it in unconfirmed_ for Update to settle
 * from the mailbox list. The receipt is the key that ties a purchase to its entries in heldBack_,
 * delivering_ and unconfirmed_. The first-purchase bonus runs beside this and sends its mails
 * after a confirmed save.
 */
#include "shop/iap.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "growth/text_format.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shop/purchase_reward.h"
#include "shop/shop_products.h"
#include "social/mailbox.h"
#include "startup/analytics_event_bridge.h"
#include "startup/game_initialize.h"
#include "state/gift_action.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace {

constexpr std::string_view kGuestRefusedKey = "UI_NOTICE_002";
// "{0}" takes the store's description of the failure.
constexpr std::string_view kStartFailedKey = "UI_NOTICE_021";
// Goes out twice for one bonus: as a log line and as the analytics event.
constexpr std::string_view kFirstPurchaseLog = "첫결제 로그";
constexpr std::string_view kBonusTitleKey = "UI_ETC_029";
constexpr std::string_view kBonusItemKey = "EQUIP_017";
constexpr std::string_view kPetKey = "UI_DEFAULT_082";
constexpr std::string_view kDiaNameKey = "UI_DEFAULT_084";
constexpr std::string_view kPotionNameKey = "UI_DEFAULT_098";

std::string Text(std::string_view key) {
    return Localization::GetText(key);
}

}  // namespace

IAP* IAP::Create(engine::GameObject* parent, std::shared_ptr<platform::InAppStore> store) {
    auto* iap = parent->scene()->CreateObject("IAP", parent)->AddComponent<IAP>();
    iap->store_ = std::move(store);
    iap->SetUpStore();
    iap->LinkMailbox();
    return iap;
}

// The hook looks the component up when it is called, so the mailbox keeps no pointer to this one.
void IAP::LinkMailbox() {
    Mailbox::Required().links.pushFirstMail = [] { IAP::Required().PushFirstMail(); };
}

// A card whose product has no name matches nothing, not even an empty product id.
bool IAP::IsProduct(const ShopCard& card, std::string_view productId) {
    const std::string_view name = ShopProducts::Name(card.productID);
    return !name.empty() && name == productId;
}

// With no store, storeReady_ stays false, and the start of a purchase returns before it touches
// store_.
void IAP::SetUpStore() {
    if (IsInitialized() || store_ == nullptr) return;
    // The ids come from casting 0 to kProductCount - 1 to ShopProductId, so the enum must number
    // the products from 0 without gaps.
    std::vector<std::string> ids;
    for (int32_t i = 0; i < ShopProducts::kProductCount; ++i)
        ids.emplace_back(ShopProducts::Name(static_cast<ShopProductId>(i)));
    store_->Initialize(ids, this);
}

void IAP::OnInitialized() {
    engine::Log::Info("OnInitialized: PASS");
    // Nothing else sets this flag; until the store reports here, purchase starts are dropped
    // without a notice.
    storeReady_ = true;
    engine::Log::Info(std::string("extensions result is ") +
                      (store_->RestoreTransactions() ? "True" : "False"));
}

void IAP::OnInitializeFailed(std::string_view reason) {
    engine::Log::Warning("OnInitializeFailed InitializationFailureReason:" + std::string(reason));
}

void IAP::OnPurchaseFailed(const platform::StoreProduct& product, std::string_view reason) {
    engine::Log::Warning("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                         "', PurchaseFailureReason: " + std::string(reason));
}

// The guest check lives here alone: calling the next method directly skips it.
void IAP::BuyProduct(std::string_view productId) {
    if (GameInitialize::Required().loginType == kGuest) {
        Notice::Required().Set(NoticeType::OneButton, Text(kGuestRefusedKey));
        return;
    }
    SuceecServerConnectnextBuyProduct(productId);
}

// The three refusals differ for the player: a store that is not ready is silent, an unknown
// product id shows a notice, and a product the store lacks or cannot sell is only logged.
void IAP::SuceecServerConnectnextBuyProduct(std::string_view productId) {
    if (!IsInitialized()) return;
    if (!ShopProducts::FromName(productId)) {
        FailStart("\"" + std::string(productId) + "\" is not a product of the shop");
        return;
    }
    const platform::StoreProduct* product = store_->FindProduct(productId);
    if (product == nullptr || !product->availableToPurchase) {
        engine::Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
    // Returns without a result; the outcome arrives later in ProcessPurchase or OnPurchaseFailed.
    store_->InitiatePurchase(product->id);
}

void IAP::FailStart(const std::string& description) {
    engine::Log::Warning("BuyProductID: FAIL. Exception during purchase. " + description);
    Notice::Required().Set(NoticeType::OneButton, TextFormat::Fill(Text(kStartFailedKey), {description}));
}

// Called by the store and, for held purchases, by DeliverHeldBack, so one receipt can come in
// several times. Complete means nothing is left to wait for; Pending leaves the purchase open
// until ConfirmPendingPurchase is called with its receipt.
platform::PurchaseAnswer IAP::ProcessPurchase(std::string_view productId, std::string_view receipt) {
    if (isPendingTest) return platform::PurchaseAnswer::Pending;
    PlayerData& player = PlayerData::Required();
    // Before the entry the tables may not be downloaded yet, and nothing can be delivered.
    if (OnLoginScreen()) {
        engine::Log::Info("ProcessPurchase: '" + std::string(productId) +
                          "' waits until the game is entered");
        // The store may report the same purchase again while the title shows; the receipt check
        // keeps one entry for it.
        if (!HasReceipt(heldBack_, receipt)) heldBack_.push_back({std::string(productId), std::string(receipt)});
        return platform::PurchaseAnswer::Pending;
    }
    const ShopCard* card = nullptr;
    for (const ShopCard& row : ItemTable::Required().shopcards) {
        if (IsProduct(row, productId)) {
            card = &row;
            break;
        }
    }
    // Answered pending, the store reports the purchase again later: nothing paid for is lost.
    if (card == nullptr) {
        engine::Log::Error("ProcessPurchase: no shop card sells '" + std::string(productId) +
                           "'; left pending");
        return platform::PurchaseAnswer::Pending;
    }
    // From here the delivery takes over from the held entry. This erase changes heldBack_ while
    // DeliverHeldBack may be looping, which is why that loop walks a copy.
    std::erase_if(heldBack_, [&](const Purchase& held) { return held.receipt == receipt; });
    // The mails of this receipt are still being posted; the running CompleteWhenMailed will settle
    // it, and going on would deliver the card twice.
    if (HasReceipt(delivering_, receipt)) return platform::PurchaseAnswer::Pending;
    // A new delivery replaces the old wait for the mailbox; if its mails are not all accepted
    // either, CompleteWhenMailed adds a fresh entry.
    std::erase_if(unconfirmed_, [&](const Unconfirmed& sent) { return sent.receipt == receipt; });
    const std::string now = ServerTime::Required().OffsetTimeText();
    player.saveData().Log.push_back("[" + now + "]ProcessPurchase: PASS. Product:" + std::string(productId));
    engine::Log::Info("ProcessPurchase: PASS. Product: '" + std::string(productId) + "'");
    std::optional<PurchaseReward::MailPosts> posts = PurchaseReward::GiveCard(*card, receipt);
    if (!posts) return platform::PurchaseAnswer::Pending;
    CheckFirstPurchase();
    GameUtil::BackupSaveLocally();
    SendAnalytics("ProcessPurchase: PASS. Product: [" + std::string(productId) + "]");
    // No posts means the card had no gift to mail, so there is no answer to wait for.
    if (posts->empty()) return platform::PurchaseAnswer::Complete;
    // Listed before the sequence starts, so the sequence finds the entry to erase however soon it
    // finishes.
    delivering_.push_back({std::string(productId), std::string(receipt)});
    // The sequence outlives this call, so it gets its own strings instead of the caller's views.
    StartSequence(CompleteWhenMailed(std::move(*posts), std::string(productId), std::string(receipt)));
    return platform::PurchaseAnswer::Pending;
}

bool IAP::HasReceipt(const std::vector<Purchase>& list, std::string_view receipt) {
    return std::any_of(list.begin(), list.end(), [&](const Purchase& p) { return p.receipt == receipt; });
}

bool IAP::OnLoginScreen() {
    return GameInitialize::Required().isFirstLoginScreen();
}

void IAP::Update() {
    DeliverHeldBack();
    CompleteListedPurchases();
}

void IAP::DeliverHeldBack() {
    if (heldBack_.empty() || OnLoginScreen()) return;
    // Loops over a copy: ProcessPurchase erases from heldBack_, and the views it is given must
    // stay valid after that.
    for (const Purchase& held : std::vector(heldBack_)) {
        if (ProcessPurchase(held.productId, held.receipt) == platform::PurchaseAnswer::Complete) {
            // The store did not make this call and never sees the returned Complete, so it has to
            // be told here. A Pending answer is left to the later steps.
            store_->ConfirmPendingPurchase(held.receipt);
        }
    }
}

// Rebuilds the mail ids from the receipt and looks for them in the mailbox. With mails = 3 it
// needs the ids ending in _0, _1 and _2; if _1 is absent the search stops there and the purchase
// keeps waiting.
void IAP::CompleteListedPurchases() {
    if (unconfirmed_.empty()) return;
    const Mailbox* mailbox = &Mailbox::Required();
    const auto listed = [mailbox](const std::string& id) {
        return std::any_of(mailbox->Mail.begin(), mailbox->Mail.end(),
                           [&id](const MAIL& mail) { return mail.mailIndex == id; });
    };
    // Finished receipts are copied out first, because erasing from unconfirmed_ inside the loop
    // over it would break the loop.
    std::vector<std::string> complete;
    for (const Unconfirmed& sent : unconfirmed_) {
        bool all = true;
        for (int gift = 0; gift < sent.mails && all; ++gift) all = listed(PurchaseReward::StoreMailId(sent.receipt, gift));
        if (all) complete.push_back(sent.receipt);
    }
    for (const std::string& receipt : complete) {
        std::erase_if(unconfirmed_, [&](const Unconfirmed& sent) { return sent.receipt == receipt; });
        engine::Log::Info("purchase complete: the mailbox lists its mails");
        store_->ConfirmPendingPurchase(receipt);
    }
}

// Until the server has every mail the goods are not the player's: the store hears of the purchase's
// end only then (from the answers, or once the mailbox lists every mail), and reports it again at its
// next start otherwise (its mails keep their ids).
engine::Sequence IAP::CompleteWhenMailed(PurchaseReward::MailPosts posts, std::string productId,
                                         std::string receipt) {
    // Waits for the calls to end, failed ones included. The lambda may refer to posts because the
    // sequence owns it as a by-value parameter.
    co_await engine::Until([&posts] {
        return std::all_of(posts.begin(), posts.end(), [](const auto& call) { return call->Done(); });
    });
    // Dropped on success and failure alike: after a failure a new report must be able to deliver
    // again, under the same mail ids.
    std::erase_if(delivering_, [&](const Purchase& purchase) { return purchase.receipt == receipt; });
    // A call counts only if the request succeeded and the server's body is the exact success word;
    // one other answer keeps the whole purchase open.
    const bool mailed = std::all_of(posts.begin(), posts.end(), [](const auto& call) {
        return call->Reply().ok && call->Reply().body == NetConst::STATE_MailPushComplete;
    });
    if (!mailed) {
        engine::Log::Warning("purchase of '" + productId +
                             "' stays pending: the server did not take every mail");
        // The count is enough to rebuild the ids later, since gifts are numbered from 0 in posting
        // order.
        unconfirmed_.push_back({receipt, static_cast<int>(posts.size())});
        co_return;
    }
    store_->ConfirmPendingPurchase(receipt);
}

// A set flag means the bonus is still due. Once it is cleared, a player who owns the item needs
// nothing, and for the others the mailbox checks on the item's mail.
void IAP::CheckFirstPurchase() {
    const PlayerSaveData& record = PlayerData::Record();
    if (record.one_firstPurchase) {
        PushFirstMail();
        return;
    }
    // The array may be shorter than the table: row 13 is read only when there are at least 14
    // entries.
    const bool itemOwned = record.EquipArray.size() > static_cast<size_t>(kFirstPurchaseItemRow) &&
                           record.EquipArray[kFirstPurchaseItemRow] != 0;
    if (itemOwned) return;
    Mailbox::Required().FirstPurchaseItemMailCheck();
}

void IAP::PushFirstMail() {
    // One bonus save at a time; a second call during the wait would send the mails twice.
    if (bonusSaving_) return;
    // The cleared flag reaches the server before the mails go out: quitting in between can never give
    // the bonus twice. A save that fails sets the flag again, so the bonus is not lost either.
    PlayerData::Record().one_firstPurchase = false;
    StartSequence(SendFirstMailsOnceSaved());
}

engine::Sequence IAP::SendFirstMailsOnceSaved() {
    PlayerData* player = &PlayerData::Required();
    const ServerLink* link = &ServerLink::Required();
    bonusSaving_ = true;
    // Saves never overlap: one already in flight is answered during the wait too.
    const int32_t inFlight = player->isSaving() ? 1 : 0;
    const int32_t sentBefore = link->savesSent();
    const int32_t confirmedBefore = link->savesConfirmed();
    player->Save();
    co_await engine::Until([player] { return !player->isSaving(); });
    // Lowered before the result is judged, so a failed attempt can be repeated.
    bonusSaving_ = false;
    const int32_t sent = link->savesSent() - sentBefore;
    const int32_t confirmed = link->savesConfirmed() - confirmedBefore;
    // sent == 0 means Save() sent nothing, so the cleared flag cannot have reached the server.
    if (sent == 0 || confirmed != sent + inFlight) {
        engine::Log::Error("first-purchase bonus: the save that clears its flag was not confirmed; not sent");
        // The next CheckFirstPurchase finds the bonus due again.
        player->saveData().one_firstPurchase = true;
        co_return;
    }
    SendFirstMails();
}

// Sends three separate mails with one shared time: the item, 100 diamonds and 50 potions. Call it
// only after the cleared flag is confirmed, as it checks nothing itself.
void IAP::SendFirstMails() {
    engine::Log::Info(kFirstPurchaseLog);
    const std::string now = ServerTime::Required().OffsetTimeText();
    const std::string dia = std::to_string(kFirstPurchaseDia);
    const std::string potion = std::to_string(kFirstPurchasePotion);
    PurchaseReward::SendMail(MAIL::Make(Text(kBonusItemKey) + Text(kPetKey), MailType::Item,
                                        Text(kBonusTitleKey) + " " + Text(kBonusItemKey), now,
                                        std::string(kFirstPurchaseItemAction)));
    PurchaseReward::SendMail(MAIL::Make(dia + " " + Text(kDiaNameKey), MailType::Item,
                                        Text(kBonusTitleKey) + " " + dia + " " + Text(kDiaNameKey), now,
                                        GiftAction::Make(GiftAction::kDia, kFirstPurchaseDia)));
    PurchaseReward::SendMail(MAIL::Make(potion + " " + Text(kPotionNameKey), MailType::Item,
                                        Text(kBonusTitleKey) + " " + potion + " " + Text(kPotionNameKey), now,
                                        GiftAction::Make(GiftAction::kPotion, kFirstPurchasePotion)));
    SendAnalytics(kFirstPurchaseLog);
}

void IAP::SendAnalytics(std::string_view text) {
    // Without a bridge the event is dropped; purchases do not depend on analytics.
    if (AnalyticsEventBridge* bridge = GameInitialize::Required()._AnalyticsBridge)
        bridge->Log_EventWithAStringParameter(text);
}
