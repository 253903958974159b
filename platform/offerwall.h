#pragma once
// The install-attribution service and the offerwall (a page of other apps' offers that reward the
// player), as the game sees them.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct AttributionPurchase {
    std::string orderId;
    std::string productId;
    std::string productName;
    double price = 0;
    int32_t quantity = 0;
    std::string currency;
    std::string category;
};

class Attribution {
  public:
    virtual ~Attribution() = default;
    virtual void Initialize() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void TrackPurchase(const AttributionPurchase& purchase) = 0;
};

class OfferwallListener {
  public:
    virtual ~OfferwallListener() = default;
    virtual void OnPageClosed() = 0;
    virtual void OnRewardInfo(std::string_view campaignKey, std::string_view rewardKey, int64_t quantity,
                              std::string_view confirmValue) = 0;
    virtual void OnRewardDeliveryResult(std::string_view completedRewardKey) = 0;
    virtual void OnTotalRewardInfo(bool queryResult, int32_t totalCount, int64_t totalReward) = 0;
};

class Offerwall {
  public:
    virtual ~Offerwall() = default;
    virtual void SetUserId(std::string_view userId) = 0;
    // One listener hears the page, reward and total-reward events; nullptr unsubscribes.
    virtual void SetListener(OfferwallListener* listener) = 0;
    virtual void RequestClientRewardItems() = 0;
    virtual void ConfirmRewardItem(std::string_view confirmValue, std::string_view rewardKey) = 0;
    virtual void Open() = 0;
};

}  // namespace platform
