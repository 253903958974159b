#pragma once
// Glue to the attribution service and the offerwall: both learn the player's enciphered id once
// the player is signed in, the offerwall opens on its button, and its callbacks are answered.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "platform/offerwall.h"

class OfferwallManager : public engine::Component,
                         public engine::Singleton<OfferwallManager>,
                         public platform::OfferwallListener {
  public:
    // Adds the manager to a new object under `parent`; the attribution service starts at once.
    static OfferwallManager* Create(engine::GameObject* parent,
                                    std::shared_ptr<platform::Attribution> attribution,
                                    std::shared_ptr<platform::Offerwall> offerwall);
    // Once the login kind and the user id are known: tells both services the id and subscribes.
    void InitPlugin();
    void OnpenOfferWallBtn();
    void PurchaseLog(std::string_view orderId, std::string_view productId, std::string_view productName,
                     double price, int32_t quantity, std::string_view currency, std::string_view category);

    // ---- The offerwall's events ----
    void OnPageClosed() override;
    // Confirms the reward to the service; the game itself credits nothing for it.
    void OnRewardInfo(std::string_view campaignKey, std::string_view rewardKey, int64_t quantity,
                      std::string_view confirmValue) override;
    void OnRewardDeliveryResult(std::string_view completedRewardKey) override;
    void OnTotalRewardInfo(bool queryResult, int32_t totalCount, int64_t totalReward) override;

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence InitRoutine();

    std::shared_ptr<platform::Attribution> attribution_;
    std::shared_ptr<platform::Offerwall> offerwall_;
    bool subscribed_ = false;
};
