// Store purchases against the real server binary over several runs of the game: each purchase's
// mails reach the player's mailbox once, also when the server's answers to them are lost, the
// purchase is delivered again at a later start, or she claims its mails before that start.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/ui/scroll_view.h"
#include "platform/local_in_app_store.h"
#include "shop/iap.h"
#include "social/mailbox.h"
#include "tests/e2e/fault_game.h"
#include "tests/e2e/fault_proxy.h"
#include "tests/e2e/server_process.h"

namespace e2e {
namespace {

constexpr float kWaitSeconds = 120;
constexpr const char* kCard = "[SHOP_107]_shop_card_7";
constexpr int kMaxDrags = 20;  // c_008_120dia: 120 diamonds by mail
constexpr const char* kCardMail = "ACTION_DIA_120";
constexpr int kMaxPages = 4;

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
        // The card may lie further down the list than the window shows: she drags the list up to it.
        const engine::Vector2 at = price->transform().worldRect().center();
        const engine::Rect view = *engine::ScrollView::ClipRect(price);
        for (int drag = 0; drag < kMaxDrags && !view.Contains(price->transform().worldRect().center()); ++drag) {
            const float up = price->transform().worldRect().center().y < view.y ? 1.0f : -1.0f;
            driver_.Drag(view.center(), view.center() + engine::Vector2{0, up * view.height / 3});
        }
        ASSERT_TRUE(view.Contains(price->transform().worldRect().center())) << "from " << at.y;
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
    // Opens the mailbox: the mails of the card in the server's box, as the window shows them.
    int OpenMailbox() {
        Mailbox* mailbox = Mailbox::Instance();
        // A check already out (the one at entering) may have been answered before the last mail.
        EXPECT_TRUE(WaitFor([&] { return !mailbox->isMailCheck; }));
        EXPECT_TRUE(TapWhenFree("Btn_Group_MailBox"));
        EXPECT_TRUE(WaitFor([&] { return !mailbox->isMailCheck; }));
        return CardMails();
    }
    // Claims every mail with the open mailbox's button, a page of rows at a time.
    void ClaimAll() {
        Mailbox* mailbox = Mailbox::Instance();
        for (int page = 0; page < kMaxPages && !mailbox->Mail.empty(); ++page) {
            ASSERT_TRUE(WaitFor([&] { return mailbox->AllGetBtn->interactable; }));
            ASSERT_TRUE(TapWhenFree("AllGetBtn"));
            ASSERT_TRUE(WaitFor([&] { return !mailbox->PushAllMailReceive && !mailbox->isMailCheck; }));
        }
        EXPECT_TRUE(mailbox->Mail.empty());
    }
    // Waits until the server's box holds a mail with that gift.
    bool WaitForMail(std::string_view action) {
        Mailbox* mailbox = Mailbox::Instance();
        return WaitFor([&] {
            if (mailbox->isMailCheck) return false;
            if (std::any_of(mailbox->Mail.begin(), mailbox->Mail.end(),
                            [&](const MAIL& mail) { return mail.GiftAction == action; })) {
                return true;
            }
            mailbox->SERVER_MailCheck();
            return false;
        });
    }
    static int CardMails() {
        const std::vector<MAIL>& mails = Mailbox::Instance()->Mail;
        return static_cast<int>(
            std::count_if(mails.begin(), mails.end(), [](const MAIL& mail) { return mail.GiftAction == kCardMail; }));
    }
    // Buys with the server's answers to the mails lost (it takes them all the same).
    void BuyAndLoseTheAnswers(FaultProxy& proxy) {
        proxy.SetMailPushFault(FaultProxy::SaveFault::Garbage);
        const int faulted = proxy.mailPushesFaulted();
        Buy();
        EXPECT_TRUE(WaitFor([&] { return proxy.mailPushesFaulted() > faulted; }));
        driver_.Run(5);
        proxy.SetMailPushFault(FaultProxy::SaveFault::None);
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
        Player player(proxy.url(), data);
        player.Buy();
        ASSERT_TRUE(player.WaitFor([] { return Store().Unfinished() == 0; }));
        EXPECT_EQ(player.OpenMailbox(), 1);
        // Claiming the first-purchase bonus too: no later purchase reads the mailbox to look for it.
        ASSERT_TRUE(player.WaitForMail(IAP::kFirstPurchaseItemAction));
        player.ClaimAll();
    }
    {
        // A later run's purchase gets mails of its own; she quits before anything shows they arrived.
        Player player(proxy.url(), data);
        player.BuyAndLoseTheAnswers(proxy);
        EXPECT_EQ(Store().Unfinished(), 1u) << "not confirmed to the store";
    }
    {
        // The next start delivers it again; the server refuses the mail it holds, and the mailbox
        // read at entering lists it: complete.
        Player player(proxy.url(), data);
        ASSERT_TRUE(player.WaitFor([] { return Store().Unfinished() == 0; }));
        EXPECT_EQ(player.OpenMailbox(), 1);
    }
    {
        // Lost answers again, but the mailbox lists the mail: complete before she can claim it.
        Player player(proxy.url(), data);
        player.BuyAndLoseTheAnswers(proxy);
        EXPECT_EQ(Store().Unfinished(), 1u);
        EXPECT_EQ(player.OpenMailbox(), 2);
        EXPECT_TRUE(player.WaitFor([] { return Store().Unfinished() == 0; }));
        player.ClaimAll();
    }
    // Nothing comes back once claimed.
    Player player(proxy.url(), data);
    player.driver().Run(5);
    EXPECT_EQ(Store().Unfinished(), 0u);
    EXPECT_EQ(player.OpenMailbox(), 0);
}

}  // namespace
}  // namespace e2e
