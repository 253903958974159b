// The offerwall glue: both services learn the enciphered id once the player is signed in, and the
// offerwall's events are answered.

#include <gtest/gtest.h>

#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

// Checks when the offerwall and attribution services receive the player's id and how offerwall
// events are answered. Initialisation waits over several frames until both a login type and a user
// id exist, then hands the enciphered id to the two services. The fakes record their calls in
// order, so the tests compare whole call lists.
class OfferwallTest : public ShopTest {
  protected:
    OfferwallTest() { Build({}); }
};

TEST_F(OfferwallTest, ServicesGetTheEncipheredIdOnlyAfterLoginAndUserId) {
    EXPECT_EQ(attribution->Calls(), (std::vector<std::string>{"Initialize"}));
    init->loginType.clear();
    // The scene starts signed in, so login and ids are emptied first; each is then restored alone
    // to show that neither suffices.
    player->SetUserIds("", "");
    shop.offerwall->InitPlugin();
    RunFrames(3);
    EXPECT_TRUE(offerwall->userId().empty());
    init->loginType = "Google";
    RunFrames(3);
    EXPECT_TRUE(offerwall->userId().empty());
    player->SetUserIds("player-1", "aes-player-1");
    RunFrames(2);
    EXPECT_EQ(offerwall->userId(), "aes-player-1");
    EXPECT_EQ(attribution->Calls().back(), "SetUserId aes-player-1");
}

TEST_F(OfferwallTest, RewardIsConfirmedToTheServiceAndCreditsNothingInTheGame) {
    shop.offerwall->InitPlugin();
    RunFrames(2);
    // Baseline for showing that the confirmed reward of 30 reaches no balance.
    const int32_t dia = record().dia, soul = record().soul;
    offerwall->GrantReward("camp", "reward-1", 30, "confirm-1");
    offerwall->ClosePage();
    EXPECT_EQ(offerwall->Calls(),
              (std::vector<std::string>{"SetUserId aes-player-1", "ConfirmRewardItem confirm-1 reward-1",
                                        "RequestClientRewardItems"}));
    EXPECT_EQ(record().dia, dia);
    EXPECT_EQ(record().soul, soul);
}

TEST_F(OfferwallTest, OpeningBeforeTheInitialisationStillOpensWithNoUserId) {
    shop.offerwall->OnpenOfferWallBtn();
    EXPECT_EQ(offerwall->Calls(), (std::vector<std::string>{"Open "}));
}

}  // namespace
}  // namespace shoptest
