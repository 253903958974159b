// The desktop store: the confirm step, failures, purchases answered as pending coming back, and its
// file that keeps receipts unique across runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/local_in_app_store.h"
#include "tests/support/test_folder.h"

namespace {

using platform::LocalInAppStore;
using platform::PurchaseAnswer;

// Records callbacks in vectors, so tests can check their order as well as their content. A
// purchase is answered with whatever `answer` holds at that moment, which lets a test switch from
// Pending to Complete between two calls on the same listener.
struct Listener : platform::StoreListener {
    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(std::string_view) override {}
    void OnPurchaseFailed(const platform::StoreProduct& product, std::string_view reason) override {
        failures.push_back(product.id + ":" + std::string(reason));
    }
    PurchaseAnswer ProcessPurchase(std::string_view productId, std::string_view receipt) override {
        // Both vectors grow together, so one index names the same report in each. Purchases
        // answered Pending are recorded too: `completed` counts reports, not finished purchases.
        completed.push_back(std::string(productId));
        receipts.push_back(std::string(receipt));
        return answer;
    }
    int initialized = 0;
    PurchaseAnswer answer = PurchaseAnswer::Complete;
    std::vector<std::string> completed, receipts, failures;
};

class LocalStoreTest : public ::testing::Test {
  protected:
    // The body runs after both members are constructed, so the listener is ready for callbacks
    // made during Initialize.
    LocalStoreTest() { store.Initialize({"pack", "gems"}, &listener); }
    LocalInAppStore store;
    Listener listener;
};

TEST_F(LocalStoreTest, PurchaseCompletesOnlyAfterConfirmWithAFreshReceiptEachTime) {
    std::string asked;
    store.onConfirmAsked = [&](const std::string& id) { asked = id; };
    store.InitiatePurchase("gems");
    EXPECT_EQ(asked, "gems");
    // Asking for confirmation must not deliver anything yet; the listener hears of the purchase
    // through Confirm.
    EXPECT_TRUE(listener.completed.empty());
    store.Confirm();
    store.InitiatePurchase("gems");
    store.Confirm();
    ASSERT_EQ(listener.completed, (std::vector<std::string>{"gems", "gems"}));
    // Buying the same product twice gives two transactions, so a receipt cannot be derived from
    // the product id alone.
    EXPECT_NE(listener.receipts[0], listener.receipts[1]);
    EXPECT_FALSE(store.AwaitingConfirm());
    EXPECT_EQ(store.Answers().size(), 2u);
}

TEST_F(LocalStoreTest, DeclinedUnavailableAndOverlappingPurchasesFail) {
    store.InitiatePurchase("pack");
    // The refusal is immediate and leaves the first purchase waiting, which is why the gems
    // failure is listed before the cancelled pack.
    store.InitiatePurchase("gems");  // one confirm step at a time
    store.Decline();
    store.SetAvailable("gems", false);
    store.InitiatePurchase("gems");
    store.InitiatePurchase("unknown");  // not a product: nothing to report it on
    // Four purchases were started but three failures are expected, since the unknown id produces
    // none.
    EXPECT_EQ(listener.failures, (std::vector<std::string>{"gems:ExistingPurchasePending",
                                                           "pack:UserCancelled", "gems:ProductUnavailable"}));
    EXPECT_TRUE(listener.completed.empty());
}

TEST_F(LocalStoreTest, PendingPurchaseIsReportedAgainAtTheNextInitialisation) {
    listener.answer = PurchaseAnswer::Pending;
    store.InitiatePurchase("pack");
    store.Confirm();
    EXPECT_EQ(store.Unfinished(), 1u);
    listener.answer = PurchaseAnswer::Complete;
    // Initialising the same store again replays the unfinished purchase. The listener now answers
    // Complete, which closes it, so the unfinished count drops from 1 to 0.
    store.Initialize({"pack", "gems"}, &listener);
    ASSERT_EQ(listener.completed, (std::vector<std::string>{"pack", "pack"}));
    EXPECT_EQ(listener.receipts[0], listener.receipts[1]);  // the same transaction, not a new one
    EXPECT_EQ(store.Unfinished(), 0u);
    EXPECT_EQ(listener.initialized, 2);
}

TEST_F(LocalStoreTest, PendingPurchaseConfirmedLaterIsNotReportedAgain) {
    listener.answer = PurchaseAnswer::Pending;
    store.InitiatePurchase("pack");
    store.Confirm();
    // A receipt that matches no unfinished purchase must leave the waiting one untouched.
    store.ConfirmPendingPurchase("not-a-receipt");
    EXPECT_EQ(store.Unfinished(), 1u);
    store.ConfirmPendingPurchase(listener.receipts[0]);
    EXPECT_EQ(store.Unfinished(), 0u);
    // Confirming late also shows in the recorded answers: the latest entry now reads Complete
    // although the listener had answered Pending.
    EXPECT_EQ(store.Answers().back().answer, PurchaseAnswer::Complete);
    store.Initialize({"pack"}, &listener);
    EXPECT_EQ(listener.completed.size(), 1u);
}

}  // namespace

namespace {

using testsupport::TestFolder;

// One run of the game: a store on the data folder, initialised with the two products.
struct GameRun {
    // Unfinished purchases found in the folder are reported before this constructor returns, and
    // are answered with the listener's default, Complete. The listener is declared before the
    // store so that it is constructed first and destroyed last.
    explicit GameRun(const std::filesystem::path& folder) : store(folder) {
        store.Initialize({"pack", "gems"}, &listener);
    }
    // Returns the newest receipt the listener has seen, or an empty string if there is none. A
    // purchase that fails after an earlier report therefore gives that earlier receipt again.
    std::string Buy(std::string_view product) {
        store.InitiatePurchase(product);
        store.Confirm();
        return listener.receipts.empty() ? std::string() : listener.receipts.back();
    }
    Listener listener;
    LocalInAppStore store;
};

TEST(LocalStoreFileTest, ReceiptsStayUniqueAcrossRunsAndDevicesAndUnfinishedPurchasesComeBack) {
    TestFolder folder;
    std::vector<std::string> receipts;
    std::string unfinished;
    {
        // Each run sits in its own block, so its store is destroyed before the next one opens the
        // same folder.
        GameRun first(folder.path());
        receipts.push_back(first.Buy("pack"));
        // Set after the first purchase, so the pack is finished and only the gems are left open
        // for the next run.
        first.listener.answer = PurchaseAnswer::Pending;
        unfinished = first.Buy("gems");  // the game quits before its mails are confirmed
        receipts.push_back(unfinished);
    }
    {
        GameRun second(folder.path());
        // Exactly one replay, carrying the receipt of the earlier run; the finished pack must not
        // appear.
        ASSERT_EQ(second.listener.receipts, (std::vector<std::string>{unfinished}));
        EXPECT_EQ(second.listener.completed, (std::vector<std::string>{"gems"}));
        EXPECT_EQ(second.store.Unfinished(), 0u);
        receipts.push_back(second.Buy("pack"));
    }
    {
        GameRun third(folder.path());
        EXPECT_TRUE(third.listener.completed.empty()) << "completed purchases are not reported again";
        receipts.push_back(third.Buy("pack"));
    }
    // Another device of the player, and this one after its store file was lost.
    TestFolder other;
    // The temporary run lasts until the end of the statement, and Buy returns a string of its own,
    // so the receipt stays valid.
    receipts.push_back(GameRun(other.path()).Buy("pack"));
    // With the file gone, no transaction number can be carried on from it, yet the next receipt
    // must still differ from those issued before.
    std::filesystem::remove(folder.path() / LocalInAppStore::kFileName);
    receipts.push_back(GameRun(folder.path()).Buy("pack"));
    std::vector<std::string> sorted = receipts;
    // Sorting puts equal receipts side by side, where adjacent_find detects them. Six were
    // collected: three packs and one gems purchase from the first three runs, then one from the
    // other device and one after the loss.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a receipt came twice";
}

// A store file it cannot trust or write sells nothing rather than reuse receipts.
TEST(LocalStoreFileTest, AnUnreadableOrUnwritableFileSellsNothing) {
    // In order: JSON cut short, an array instead of an object, a transaction number of zero, a
    // number given as text, and an unfinished entry holding nothing but its product.
    for (const char* contents : {"{", "[]", R"({"nextTransaction":0})", R"({"nextTransaction":"7"})",
                                 R"({"nextTransaction":3,"unfinished":[{"productId":"pack"}]})"}) {
        SCOPED_TRACE(contents);
        TestFolder folder;
        ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / LocalInAppStore::kFileName, contents).Ok());
        // Keeps the reason that the base listener discards, so the test can check that it mentions
        // the store file.
        struct FailedStart : Listener {
            void OnInitializeFailed(std::string_view reason) override { failedStart = std::string(reason); }
            std::string failedStart;
        } listener;
        LocalInAppStore store(folder.path());
        store.Initialize({"pack"}, &listener);
        EXPECT_NE(listener.failedStart.find("store file"), std::string::npos) << listener.failedStart;
        EXPECT_EQ(listener.initialized, 0);
        // After a failed start, going through both purchase steps must still deliver nothing.
        store.InitiatePurchase("pack");
        store.Confirm();
        EXPECT_TRUE(listener.completed.empty());
    }

    // A plain file stands where the store expects its folder, so no store file can be created
    // below it. Here the failure shows at the purchase: no receipt reaches the listener, Buy
    // returns an empty string, and the reason is StoreFileNotWritten.
    TestFolder folder;
    ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "blocked", "a file, not a folder").Ok());
    GameRun blocked(folder.path() / "blocked");
    EXPECT_EQ(blocked.Buy("pack"), "");
    EXPECT_EQ(blocked.listener.failures, (std::vector<std::string>{"pack:StoreFileNotWritten"}));
}

}  // namespace
