#include "platform/local_in_app_store.h"

#include <algorithm>
#include <utility>

#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "platform/random_hex.h"

namespace platform {

namespace {
constexpr std::string_view kReceiptPrefix = "local-receipt-";
constexpr std::string_view kStoreIdPrefix = "local.";
constexpr std::string_view kNotAvailable = "ProductUnavailable";
constexpr std::string_view kBusy = "ExistingPurchasePending";
constexpr const char* kNextKey = "nextTransaction";
constexpr const char* kStoreIdKey = "storeId";
constexpr std::size_t kStoreIdBytes = 8;
constexpr const char* kUnfinishedKey = "unfinished";
constexpr const char* kProductKey = "productId";
constexpr const char* kReceiptKey = "receipt";
}  // namespace

LocalInAppStore::LocalInAppStore() {
    MakeStoreId();
}

LocalInAppStore::LocalInAppStore(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {
    Load();
    if (loadError_.empty() && storeId_.empty()) MakeStoreId();
}

void LocalInAppStore::MakeStoreId() {
    auto made = RandomHex(kStoreIdBytes);
    if (made) {
        storeId_ = std::move(made.Value());
    } else {
        loadError_ = "store id: " + made.Error();
    }
}

void LocalInAppStore::Load() {
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing) && !missing) return;
    const Result<std::string> text = ReadWholeFile(file_);
    const Result<Json> json = text ? ParseJson(text.Value()) : Result<Json>(Fail(text.Error()));
    if (!json) {
        loadError_ = "store file " + file_.string() + ": " + json.Error();
        return;
    }
    JsonReader reader(json.Value(), "store file");
    Json unfinished = Json::array();
    // A file from before store ids gets one now; its unfinished purchases keep their receipts.
    reader.Required(kNextKey, nextTransaction_).Read(kStoreIdKey, storeId_).Read(kUnfinishedKey, unfinished);
    std::string error = reader.Error();
    if (error.empty() && nextTransaction_ < 1) error = "store file: nextTransaction must be 1 or more";
    if (error.empty() && !unfinished.is_array()) error = "store file: unfinished: expected array";
    if (error.empty()) {
        for (const Json& entry : unfinished) {
            Purchase purchase;
            JsonReader entryReader(entry, "store file purchase");
            entryReader.Required(kProductKey, purchase.productId).Required(kReceiptKey, purchase.receipt);
            if (!entryReader.Ok()) {
                error = entryReader.Error();
                break;
            }
            unfinished_.push_back(std::move(purchase));
        }
    }
    if (!error.empty()) {
        loadError_ = error + " (" + file_.string() + ")";
        unfinished_.clear();
    }
}

bool LocalInAppStore::Keep() {
    if (file_.empty()) return true;
    Json state = Json::object();
    state[kNextKey] = nextTransaction_;
    state[kStoreIdKey] = storeId_;
    state[kUnfinishedKey] = Json::array();
    for (const Purchase& purchase : unfinished_) {
        state[kUnfinishedKey].push_back({{kProductKey, purchase.productId}, {kReceiptKey, purchase.receipt}});
    }
    return WriteFileAtomically(file_, DumpJson(state, 2)).Ok();
}

void LocalInAppStore::Initialize(const std::vector<std::string>& productIds, StoreListener* listener) {
    listener_ = listener;
    for (const std::string& id : productIds) {
        if (Find(id) == nullptr) products_.push_back({id, std::string(kStoreIdPrefix) + id, true});
    }
    if (listener_ == nullptr) return;
    if (!loadError_.empty()) {
        listener_->OnInitializeFailed(loadError_);
        listener_ = nullptr;
        return;
    }
    listener_->OnInitialized();
    // A store reports what it never heard finished, as a phone store does after a restart.
    const std::vector<Purchase> again = unfinished_;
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
    Finish(receipt);
}

void LocalInAppStore::Confirm() {
    if (!awaiting_) return;
    Purchase purchase{*awaiting_,
                      std::string(kReceiptPrefix) + storeId_ + "-" + std::to_string(nextTransaction_)};
    awaiting_.reset();
    // The purchase is on record before anyone hears of it: a crash from here on reports it again.
    ++nextTransaction_;
    unfinished_.push_back(purchase);
    if (!Keep()) {
        unfinished_.pop_back();
        --nextTransaction_;
        if (const StoreProduct* product = FindProduct(purchase.productId); product && listener_) {
            listener_->OnPurchaseFailed(*product, kNotRecorded);
        }
        return;
    }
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
    if (listener_ == nullptr) return;
    const PurchaseAnswer answer = listener_->ProcessPurchase(purchase.productId, purchase.receipt);
    answers_.push_back({purchase.productId, purchase.receipt, answer});
    if (answer == PurchaseAnswer::Complete) Finish(purchase.receipt);
}

void LocalInAppStore::Finish(std::string_view receipt) {
    std::erase_if(unfinished_, [&](const Purchase& purchase) { return purchase.receipt == receipt; });
    // A completion the file misses is reported again at the next start; its mails keep their ids.
    (void)Keep();
}

}  // namespace platform
