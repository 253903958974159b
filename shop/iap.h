#pragma once
// The shop's side of the in-app store: registers the fourteen products, starts purchases from the
// shop cards, delivers each completed purchase and sends the first-purchase bonus. Mails go to the
// player's mailbox.
//   IAP::Required().BuyProduct("c_008_120dia");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "platform/in_app_store.h"
#include "shop/purchase_reward.h"
#include "social/mailbox.h"
#include "state/shop_card.h"

class IAP : public engine::Component, public engine::Singleton<IAP>, public platform::StoreListener {
  public:
    static constexpr std::string_view kGuest = "Guest";
    // The equipment row the first-purchase bonus gives, and its gifts of diamonds and potions.
    static constexpr int32_t kFirstPurchaseItemRow = 13;
    static constexpr int32_t kFirstPurchaseDia = 100;
    static constexpr int32_t kFirstPurchasePotion = 50;
    static constexpr std::string_view kFirstPurchaseItemAction = Mailbox::kFirstPurchaseItem;

    // Adds the component to a new object under `parent` and registers the products with the store.
    static IAP* Create(engine::GameObject* parent, std::shared_ptr<platform::InAppStore> store);
    static IAP* I() { return Instance(); }

    // While true, completed purchases are answered as pending and not delivered (a test switch).
    bool isPendingTest = false;

    bool IsInitialized() const { return storeReady_; }
    // Starts a store purchase of the product; guests are refused.
    void BuyProduct(std::string_view productId);
    // The store part of a purchase start.
    void SuceecServerConnectnextBuyProduct(std::string_view productId);
    // The first-purchase bonus when it is still due, or the re-check of its item mail.
    void CheckFirstPurchase();
    // Clears the bonus flag, and sends the bonus mails once a save of the cleared flag is confirmed.
    void PushFirstMail();
    // Whether the card sells the product of that store id.
    static bool IsProduct(const ShopCard& card, std::string_view productId);

    platform::InAppStore& store() const { return *store_; }

    // ---- The store's reports ----
    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, std::string_view reason) override;
    platform::PurchaseAnswer ProcessPurchase(std::string_view productId, std::string_view receipt) override;

  protected:
    // Delivers the purchases the title held back once the game is entered, and completes those whose
    // mails the mailbox list shows on the server though their answers were lost.
    void Update() override;

  private:
    struct Purchase {
        std::string productId;
        std::string receipt;
    };
    static bool HasReceipt(const std::vector<Purchase>& list, std::string_view receipt);
    static bool OnLoginScreen();
    void DeliverHeldBack();
    void CompleteListedPurchases();
    void SetUpStore();
    void FailStart(const std::string& description);
    void SendAnalytics(std::string_view text);
    void LinkMailbox();
    engine::Sequence SendFirstMailsOnceSaved();
    void SendFirstMails();
    engine::Sequence CompleteWhenMailed(PurchaseReward::MailPosts posts, std::string productId,
                                        std::string receipt);

    std::shared_ptr<platform::InAppStore> store_;
    bool storeReady_ = false;
    // Reported while the title showed; and being delivered (mails out), so a second report of one
    // waits for the first delivery's end.
    std::vector<Purchase> heldBack_;
    std::vector<Purchase> delivering_;
    // Delivered, but not every mail's answer confirmed it: complete once the mailbox lists them all
    // (before the player can claim one, so a later delivery never finds the box without it).
    struct Unconfirmed {
        std::string receipt;
        int mails = 0;
    };
    std::vector<Unconfirmed> unconfirmed_;
    bool bonusSaving_ = false;
};
