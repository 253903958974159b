#pragma once
// The desktop's in-app store: every registered product is for sale; a started purchase waits for a
// local confirm step (the player's yes or no, or a test) and completes with a receipt of its own.
// Purchases the game answered as pending are reported again at the next initialisation. Given a data
// folder, the store keeps its transaction count and unfinished purchases in its own file there, so
// receipts stay unique across runs and a purchase unfinished at exit is reported at the next start.
// Receipts also carry the store's random id, made once and kept in the file: two devices of one player,
// or a store whose file was lost, never give the same receipt.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/in_app_store.h"

namespace platform {

class LocalInAppStore : public InAppStore {
  public:
    // The reason a declined confirm step reports.
    static constexpr std::string_view kUserCancelled = "UserCancelled";
    // The reason a purchase fails when the store's file cannot record it.
    static constexpr std::string_view kNotRecorded = "StoreFileNotWritten";
    static constexpr const char* kFileName = "local_store.json";

    // Kept in memory only: the count starts again at every run, under a new store id (for tests).
    LocalInAppStore();
    // Kept in `folder`/kFileName. An unreadable file fails the initialisation (the store reports it
    // and sells nothing) rather than reuse receipts.
    explicit LocalInAppStore(std::filesystem::path folder);

    void Initialize(const std::vector<std::string>& productIds, StoreListener* listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    bool RestoreTransactions() override;
    void ConfirmPendingPurchase(std::string_view receipt) override;

    // Called when a purchase starts and waits for its confirm step (the desktop shows a yes/no box).
    std::function<void(const std::string& productId)> onConfirmAsked;
    // The product whose purchase waits for its confirm step.
    const std::optional<std::string>& AwaitingConfirm() const { return awaiting_; }
    // The confirm step: yes completes the purchase with a new receipt, no fails it as cancelled.
    void Confirm();
    void Decline();
    void SetAvailable(std::string_view id, bool available);

    struct Answer {
        std::string productId;
        std::string receipt;
        PurchaseAnswer answer;
    };
    // Every answer the listener gave, in order.
    const std::vector<Answer>& Answers() const { return answers_; }
    // Purchases answered as pending and not yet completed.
    std::size_t Unfinished() const { return unfinished_.size(); }

  private:
    struct Purchase {
        std::string productId;
        std::string receipt;
    };
    void Report(const Purchase& purchase);
    StoreProduct* Find(std::string_view id);
    void Load();
    void MakeStoreId();
    bool Keep();
    void Finish(std::string_view receipt);

    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::optional<std::string> awaiting_;
    std::vector<Purchase> unfinished_;
    std::vector<Answer> answers_;
    int64_t nextTransaction_ = 1;
    std::string storeId_;
    std::filesystem::path file_;
    std::string loadError_;
};

}  // namespace platform
