/*
 * Connects the game to the attribution service and the offerwall. Create starts attribution, and
 * InitPlugin later hands both services the player's id and registers this object for the
 * offerwall's callbacks. From then on, closing the offerwall page asks for pending rewards, and
 * each reward reported back is confirmed to the service. Purchases go to attribution through
 * PurchaseLog, apart from that flow.
 */
#include "shop/offerwall_manager.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "platform/short_hash.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"

OfferwallManager* OfferwallManager::Create(engine::GameObject* parent,
                                           std::shared_ptr<platform::Attribution> attribution,
                                           std::shared_ptr<platform::Offerwall> offerwall) {
    auto* manager =
        parent->scene()->CreateObject("OfferwallManager", parent)->AddComponent<OfferwallManager>();
    manager->attribution_ = std::move(attribution);
    manager->offerwall_ = std::move(offerwall);
    // Runs before the player is known; the user id follows from InitRoutine.
    manager->attribution_->Initialize();
    return manager;
}

void OfferwallManager::InitPlugin() {
    StartSequence(InitRoutine());
}

// Waits for the login kind first and then for the user id, so InitPlugin may be called before
// sign-in has finished.
engine::Sequence OfferwallManager::InitRoutine() {
    co_await engine::Until([] { return !GameInitialize::Required().loginType.empty(); });
    co_await engine::Until([] { return !PlayerData::Required().UserID().empty(); });
    // The services learn the enciphered id only: the plain one is the player's platform account.
    const std::string& id = PlayerData::Required().UserAESID();
    attribution_->SetUserId(id);
    offerwall_->SetUserId(id);
    // exchange returns the old value: the first run sees false and subscribes, while a repeated
    // InitPlugin sends the ids again but leaves the listener alone.
    if (!std::exchange(subscribed_, true)) offerwall_->SetListener(this);
}

// The offerwall holds a plain pointer to this object and may outlive it through the shared
// pointer, so the pointer is taken back here. If InitRoutine never got as far as subscribing,
// there is nothing to undo.
void OfferwallManager::OnDestroy() {
    if (subscribed_) offerwall_->SetListener(nullptr);
}

void OfferwallManager::OnpenOfferWallBtn() {
    engine::Log::Info("offerwall: open");
    offerwall_->Open();
}

void OfferwallManager::PurchaseLog(std::string_view orderId, std::string_view productId,
                                   std::string_view productName, double price, int32_t quantity,
                                   std::string_view currency, std::string_view category) {
    // The fields are copied in the struct's declared order, so a reordering there must be repeated
    // here.
    platform::AttributionPurchase purchase{
        std::string(orderId),  std::string(productId), std::string(productName), price, quantity,
        std::string(currency), std::string(category)};
    // The log gets a short hash of the order id; the service below gets the full one.
    engine::Log::Info("PurchaseLog " + platform::ShortHash(purchase.orderId) + " " + purchase.productId + " " +
                      purchase.productName + " " + std::to_string(price) + " " + std::to_string(quantity) +
                      " " + purchase.currency + " " + purchase.category);
    attribution_->TrackPurchase(purchase);
}

void OfferwallManager::OnPageClosed() {
    engine::Log::Info("offerwall page closed");
    // Rewards are asked for once the player leaves the page; the answers come in through
    // OnRewardInfo.
    offerwall_->RequestClientRewardItems();
}

void OfferwallManager::OnRewardInfo(std::string_view campaignKey, std::string_view rewardKey,
                                    int64_t quantity, std::string_view confirmValue) {
    engine::Log::Info("offerwall reward: campaign " + std::string(campaignKey) + ", reward " +
                      std::string(rewardKey) + ", quantity " + std::to_string(quantity));
    // The confirm value goes first and the reward key second, the reverse of the order they arrive
    // in. The quantity is used for the log line alone.
    offerwall_->ConfirmRewardItem(confirmValue, rewardKey);
}

void OfferwallManager::OnRewardDeliveryResult(std::string_view completedRewardKey) {
    engine::Log::Info("offerwall reward delivered: " + std::string(completedRewardKey));
}

void OfferwallManager::OnTotalRewardInfo(bool queryResult, int32_t totalCount, int64_t totalReward) {
    engine::Log::Info(std::string("offerwall total: ") + (queryResult ? "ok" : "failed") + ", count " +
                      std::to_string(totalCount) + ", reward " + std::to_string(totalReward));
}
