#include "platform/logging_offerwall.h"

namespace platform {

void LoggingAttribution::Initialize() {
    calls_.emplace_back("Initialize");
}

void LoggingAttribution::SetUserId(std::string_view userId) {
    calls_.push_back("SetUserId " + std::string(userId));
}

void LoggingAttribution::TrackPurchase(const AttributionPurchase& purchase) {
    calls_.push_back("TrackPurchase " + purchase.orderId + " " + purchase.productId + " " +
                     purchase.productName + " " + std::to_string(purchase.price) + " " +
                     std::to_string(purchase.quantity) + " " + purchase.currency + " " + purchase.category);
}

void LoggingOfferwall::SetUserId(std::string_view userId) {
    userId_ = userId;
    calls_.push_back("SetUserId " + userId_);
}

void LoggingOfferwall::RequestClientRewardItems() {
    calls_.emplace_back("RequestClientRewardItems");
}

void LoggingOfferwall::ConfirmRewardItem(std::string_view confirmValue, std::string_view rewardKey) {
    calls_.push_back("ConfirmRewardItem " + std::string(confirmValue) + " " + std::string(rewardKey));
}

void LoggingOfferwall::Open() {
    calls_.push_back("Open " + userId_);
}

void LoggingOfferwall::ClosePage() {
    if (listener_ != nullptr) listener_->OnPageClosed();
}

void LoggingOfferwall::GrantReward(std::string_view campaignKey, std::string_view rewardKey, int64_t quantity,
                                   std::string_view confirmValue) {
    if (listener_ != nullptr) listener_->OnRewardInfo(campaignKey, rewardKey, quantity, confirmValue);
}

void LoggingOfferwall::ReportTotal(bool queryResult, int32_t totalCount, int64_t totalReward) {
    if (listener_ != nullptr) listener_->OnTotalRewardInfo(queryResult, totalCount, totalReward);
}

}  // namespace platform
