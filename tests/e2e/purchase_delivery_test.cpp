// Store purchases against the real server binary over several runs of the game: each purchase's
// mails reach the player's mailbox once, also when the server's answers to them are lost and the
// purchase is delivered again at a later start.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/local_in_app_store.h"
#include "shop/iap.h"
#include "social/mailbox.h"
#include "tests/e2e/fault_game.h"
#include "tests/e2e/fault_proxy.h"
#include "tests/e2e/server_process.h"

namespace e2e {
namespace {

constexpr float kWaitSeconds = 120;
constexpr const char* kCard = "ShopCard_shop_card_7";  // c_008_120dia: 120 diamonds by mail
constexpr const char* kCardMail = "ACTION_DIA_120";

platform::LocalInAppStore& Store() {
    return dynamic_cast<platform::LocalInAppStore&>(IAP::I()->store());
}

// A signed-in player on the data folder, in the game's main screen.
class Player {
  public:
    Player(const std::string& serverUrl, const std::filesystem::path& data)
        : game_(serverUrl, data, CommandLine::Mode::Window), driver_(game_.driver()) {
        EXPECT_TRUE(driver_.EnterSignedIn());
    }
    ~Player() { game_.Shutdown(); }

    // Opens the shop, taps the card's price and says yes in the store's box.
    void Buy() {
        ASSERT_TRUE(TapWhenFree("Btn_Group_Shop"));
        driver_.Run(1);
        engine::GameObject* card = driver_.Find(kCard);
        ASSERT_NE(card, nullptr);
        engine::GameObject* price = nullptr;
        for (engine::GameObject* child : card->children()) {
            if (child->name() == "Btn_PI_01_Buy") price = child;
        }
        ASSERT_NE(price, nullptr);
        driver_.TapAt(price->transform().worldRect().center());
        ASSERT_TRUE(driver_.Reaches("YES")) << "the store asks";
        driver_.Tap("YES");
    }
    // Plays frame by frame, a millisecond of wall time apart, so the server's answers keep up; false
    // when the condition does not hold within kWaitSeconds of game time.
    bool WaitFor(const std::function<bool()>& condition) {
        for (float waited = 0; waited < kWaitSeconds; waited += testsupport::GameDriver::kFrame) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver_.Run(testsupport::GameDriver::kFrame);
        }
        return condition();
    }
    // Taps the named control once no network cover (an exchange under way) lies over it.
    bool TapWhenFree(std::string_view name) {
        return WaitFor([&] { return driver_.Reaches(name); }) && driver_.Tap(name);
    }
    // The mails of the card in the server's box, as the mailbox window shows them.
    int CardMails() {
        Mailbox* mailbox = Mailbox::Instance();
        EXPECT_TRUE(TapWhenFree("Btn_Group_MailBox"));
        EXPECT_TRUE(WaitFor([&] { return !mailbox->isMailCheck; }));
        driver_.Back();
        return static_cast<int>(std::count_if(mailbox->Mail.begin(), mailbox->Mail.end(),
                                              [](const MAIL& mail) { return mail.GiftAction == kCardMail; }));
    }
    testsupport::GameDriver& driver() { return driver_; }

  private:
    FaultGame game_;
    testsupport::GameDriver& driver_;
};

TEST(PurchaseDelivery, EachRunsPurchaseReachesTheMailboxOnceAlsoWhenTheAnswersToItsMailsAreLost) {
    const auto folder = FreshFolder("purchase-delivery");
    ServerProcess server(folder / "server");
    ASSERT_TRUE(server.running());
    FaultProxy proxy(server.port());
    const auto data = folder / "data";
    {
        Player first(proxy.url(), data);
        first.Buy();
        ASSERT_TRUE(first.WaitFor([] { return Store().Unfinished() == 0; }));
        EXPECT_EQ(first.CardMails(), 1);
    }
    {
        // A later run's purchase gets its own mails; the server takes them, but its answers are lost.
        Player second(proxy.url(), data);
        proxy.SetMailPushFault(FaultProxy::SaveFault::Garbage);
        second.Buy();
        ASSERT_TRUE(second.WaitFor([&] { return proxy.mailPushesFaulted() >= 1; }));
        second.driver().Run(5);
        EXPECT_EQ(Store().Unfinished(), 1u) << "not confirmed to the store";
        proxy.SetMailPushFault(FaultProxy::SaveFault::None);
        EXPECT_EQ(second.CardMails(), 2);
    }
    {
        // The next start delivers it again: the server already holds its mail, and the store hears
        // that the purchase is complete.
        Player third(proxy.url(), data);
        ASSERT_TRUE(third.WaitFor([] { return Store().Unfinished() == 0; }));
        EXPECT_EQ(third.CardMails(), 2);
    }
    Player fourth(proxy.url(), data);
    fourth.driver().Run(5);
    EXPECT_EQ(Store().Unfinished(), 0u);
    EXPECT_EQ(fourth.CardMails(), 2);
}

}  // namespace
}  // namespace e2e
