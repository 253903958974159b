// A store purchase against the local server: the gift and bonus mails land in the player's own
// mailbox there, and a diamond card leaves it empty.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "social/mailbox.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

class LocalServerPurchaseTest : public ShopTest {
  protected:
    LocalServerPurchaseTest() : ShopTest(true) {}

    // Runs frames until the condition holds; false after ten seconds of wall time.
    template <class Condition>
    bool RunUntil(Condition condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<std::string> MailboxActions() {
        Mailbox* mailbox = Mailbox::Instance();
        mailbox->SERVER_MailCheck();
        EXPECT_TRUE(RunUntil([&] { return !mailbox->isMailCheck; }));
        std::vector<std::string> actions;
        for (const MAIL& mail : mailbox->Mail) actions.push_back(mail.GiftAction);
        std::sort(actions.begin(), actions.end());
        return actions;
    }
};

TEST_F(LocalServerPurchaseTest, PurchasedGiftsAndTheBonusWaitInTheServerMailbox) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    card.PackageSalesPrice = 1200;
    ShopCard diaCard =
        MakeCard(ShopProductId::ProductID_END, ShopCardType::Soul, PurchaseLimit::BuyableWithDia);
    diaCard.puchase_dia_value = 10;
    diaCard.Gift_Soul = 40;
    Build({card, diaCard});
    ASSERT_NE(server, nullptr);

    record().dia = 10;
    cards[1]->BuyWithDia();
    EXPECT_EQ(record().soul, 40);
    EXPECT_TRUE(MailboxActions().empty());

    shop.iap->BuyProduct("c_008_120dia");
    store->Confirm();
    // The mails go out side by side and unawaited: give them time to land.
    RunUntil([&] { return MailboxActions().size() >= 4; });
    EXPECT_EQ(MailboxActions(), (std::vector<std::string>{"ACTION_DIA_100", "ACTION_DIA_120",
                                                          "ACTION_EQUIP_13", "ACTION_POTION_50"}));
}

}  // namespace
}  // namespace shoptest
