#pragma once
// The desktop's attribution service and offerwall: they keep every call as a line (nothing leaves
// the machine), and a test or a debug action can make the offerwall raise its events.

#include <string>
#include <vector>

#include "platform/offerwall.h"

namespace platform {

class LoggingAttribution : public Attribution {
  public:
    void Initialize() override;
    void SetUserId(std::string_view userId) override;
    void TrackPurchase(const AttributionPurchase& purchase) override;
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    std::vector<std::string> calls_;
};

class LoggingOfferwall : public Offerwall {
  public:
    void SetUserId(std::string_view userId) override;
    void SetListener(OfferwallListener* listener) override { listener_ = listener; }
    void RequestClientRewardItems() override;
    void ConfirmRewardItem(std::string_view confirmValue, std::string_view rewardKey) override;
    void Open() override;

    // Raise the events as the real page would; nothing happens without a listener.
    void ClosePage();
    void GrantReward(std::string_view campaignKey, std::string_view rewardKey, int64_t quantity,
                     std::string_view confirmValue);
    void ReportTotal(bool queryResult, int32_t totalCount, int64_t totalReward);

    const std::vector<std::string>& Calls() const { return calls_; }
    // The user id last set; empty before.
    const std::string& userId() const { return userId_; }

  private:
    OfferwallListener* listener_ = nullptr;
    std::vector<std::string> calls_;
    std::string userId_;
};

}  // namespace platform
