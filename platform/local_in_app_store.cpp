#include "platform/local_in_app_store.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr std::string_view kReceiptPrefix = "local-receipt-";
constexpr std::string_view kStoreIdPrefix = "local.";
constexpr std::string_view kNotAvailable = "ProductUnavailable";
constexpr std::string_view kBusy = "ExistingPurchasePending";
}  // namespace

void LocalInAppStore::Initialize(const std::vector<std::string>& productIds, StoreListener* listener) {
    listener_ = listener;
    for (const std::string& id : productIds) {
        if (Find(id) == nullptr) products_.push_back({id, std::string(kStoreIdPrefix) + id, true});
    }
    if (listener_ == nullptr) return;
    listener_->OnInitialized();
    // A store reports what it never heard finished, as a phone store does after a restart.
    std::vector<Purchase> again;
    again.swap(unfinished_);
    for (const Purchase& purchase : again) Report(purchase);
}

const StoreProduct* LocalInAppStore::FindProduct(std::string_view id) const {
    auto it =
        std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

StoreProduct* LocalInAppStore::Find(std::string_view id) {
    return const_cast<StoreProduct*>(std::as_const(*this).FindProduct(id));
}

void LocalInAppStore::InitiatePurchase(std::string_view id) {
    const StoreProduct* product = FindProduct(id);
    if (listener_ == nullptr || product == nullptr) return;
    if (!product->availableToPurchase || awaiting_) {
        listener_->OnPurchaseFailed(*product, awaiting_ ? kBusy : kNotAvailable);
        return;
    }
    awaiting_ = product->id;
    if (onConfirmAsked) onConfirmAsked(*awaiting_);
}

bool LocalInAppStore::RestoreTransactions() {
    return true;
}

void LocalInAppStore::ConfirmPendingPurchase(std::string_view receipt) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const Purchase& purchase) { return purchase.receipt == receipt; });
    if (it == unfinished_.end()) return;
    answers_.push_back({it->productId, it->receipt, PurchaseAnswer::Complete});
    unfinished_.erase(it);
}

void LocalInAppStore::Confirm() {
    if (!awaiting_) return;
    Purchase purchase{*awaiting_, std::string(kReceiptPrefix) + std::to_string(nextTransaction_++)};
    awaiting_.reset();
    Report(purchase);
}

void LocalInAppStore::Decline() {
    if (!awaiting_) return;
    const StoreProduct* product = FindProduct(*awaiting_);
    awaiting_.reset();
    if (listener_ != nullptr && product != nullptr) listener_->OnPurchaseFailed(*product, kUserCancelled);
}

void LocalInAppStore::SetAvailable(std::string_view id, bool available) {
    if (StoreProduct* product = Find(id)) product->availableToPurchase = available;
}

void LocalInAppStore::Report(const Purchase& purchase) {
    if (listener_ == nullptr) {
        unfinished_.push_back(purchase);
        return;
    }
    const PurchaseAnswer answer = listener_->ProcessPurchase(purchase.productId, purchase.receipt);
    answers_.push_back({purchase.productId, purchase.receipt, answer});
    if (answer == PurchaseAnswer::Pending) unfinished_.push_back(purchase);
}

}  // namespace platform
