// The desktop offerwall and attribution: calls are kept in order, events reach the listener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/logging_offerwall.h"

namespace {

// Joins the arguments of each recorded event with slashes, so one string comparison covers them
// all. std::to_string turns the bool into 1 or 0, hence "1/2/60" for a successful total of 60 over
// 2 rewards.
struct Listener : platform::OfferwallListener {
    void OnPageClosed() override { events.emplace_back("closed"); }
    void OnRewardInfo(std::string_view campaign, std::string_view reward, int64_t quantity,
                      std::string_view confirm) override {
        events.push_back(std::string(campaign) + "/" + std::string(reward) + "/" + std::to_string(quantity) +
                         "/" + std::string(confirm));
    }
    void OnRewardDeliveryResult(std::string_view) override {}
    void OnTotalRewardInfo(bool ok, int32_t count, int64_t total) override {
        events.push_back(std::to_string(ok) + "/" + std::to_string(count) + "/" + std::to_string(total));
    }
    std::vector<std::string> events;
};

TEST(LoggingOfferwall, KeepsCallsAndRaisesEventsOnlyWithAListener) {
    platform::LoggingOfferwall wall;
    Listener listener;
    // Dropped rather than queued: it does not turn up among the events once the listener is set.
    wall.GrantReward("c", "r", 1, "v");  // nobody subscribed yet
    wall.Open();
    wall.SetUserId("aes");
    wall.SetListener(&listener);
    wall.ClosePage();
    wall.GrantReward("camp", "key", 30, "conf");
    wall.ReportTotal(true, 2, 60);
    wall.ConfirmRewardItem("conf", "key");
    EXPECT_EQ(listener.events, (std::vector<std::string>{"closed", "camp/key/30/conf", "1/2/60"}));
    // Only calls made by the game are kept here; the page close, the reward and the total are
    // raised towards the listener and leave no line. "Open " keeps its trailing space because the
    // argument after it is empty.
    EXPECT_EQ(wall.Calls(),
              (std::vector<std::string>{"Open ", "SetUserId aes", "ConfirmRewardItem conf key"}));
}

TEST(LoggingAttribution, KeepsEachCallAsALine) {
    platform::LoggingAttribution attribution;
    attribution.Initialize();
    attribution.SetUserId("aes");
    attribution.TrackPurchase({"o1", "p1", "Pack", 1.5, 2, "USD", "shop"});
    ASSERT_EQ(attribution.Calls().size(), 3u);
    EXPECT_EQ(attribution.Calls()[1], "SetUserId aes");
    // The fields follow their order in the purchase, separated by spaces, and the price 1.5 is
    // printed with six decimals. Index 0 belongs to Initialize.
    EXPECT_EQ(attribution.Calls()[2], "TrackPurchase o1 p1 Pack 1.500000 2 USD shop");
}

}  // namespace
