// The desktop store: the confirm step, failures, and purchases answered as pending coming back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_in_app_store.h"

namespace {

using platform::LocalInAppStore;
using platform::PurchaseAnswer;

struct Listener : platform::StoreListener {
    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(std::string_view) override {}
    void OnPurchaseFailed(const platform::StoreProduct& product, std::string_view reason) override {
        failures.push_back(product.id + ":" + std::string(reason));
    }
    PurchaseAnswer ProcessPurchase(std::string_view productId, std::string_view receipt) override {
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
    LocalStoreTest() { store.Initialize({"pack", "gems"}, &listener); }
    LocalInAppStore store;
    Listener listener;
};

TEST_F(LocalStoreTest, PurchaseCompletesOnlyAfterConfirmWithAFreshReceiptEachTime) {
    std::string asked;
    store.onConfirmAsked = [&](const std::string& id) { asked = id; };
    store.InitiatePurchase("gems");
    EXPECT_EQ(asked, "gems");
    EXPECT_TRUE(listener.completed.empty());
    store.Confirm();
    store.InitiatePurchase("gems");
    store.Confirm();
    ASSERT_EQ(listener.completed, (std::vector<std::string>{"gems", "gems"}));
    EXPECT_NE(listener.receipts[0], listener.receipts[1]);
    EXPECT_FALSE(store.AwaitingConfirm());
    EXPECT_EQ(store.Answers().size(), 2u);
}

TEST_F(LocalStoreTest, DeclinedUnavailableAndOverlappingPurchasesFail) {
    store.InitiatePurchase("pack");
    store.InitiatePurchase("gems");  // one confirm step at a time
    store.Decline();
    store.SetAvailable("gems", false);
    store.InitiatePurchase("gems");
    store.InitiatePurchase("unknown");  // not a product: nothing to report it on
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
    store.ConfirmPendingPurchase("not-a-receipt");
    EXPECT_EQ(store.Unfinished(), 1u);
    store.ConfirmPendingPurchase(listener.receipts[0]);
    EXPECT_EQ(store.Unfinished(), 0u);
    EXPECT_EQ(store.Answers().back().answer, PurchaseAnswer::Complete);
    store.Initialize({"pack"}, &listener);
    EXPECT_EQ(listener.completed.size(), 1u);
}

}  // namespace
