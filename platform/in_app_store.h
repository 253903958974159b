#pragma once
// The in-app store as the game sees it: consumable products registered by id, purchases started by
// id, and a listener that hears the store's reports and answers each completed purchase.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How the game answers a completed purchase: delivered, or to be reported again later.
enum class PurchaseAnswer { Complete, Pending };

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = true;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
    // The receipt is a secret of the purchase: it may go to the game server, never to a log.
    virtual PurchaseAnswer ProcessPurchase(std::string_view productId, std::string_view receipt) = 0;
};

class InAppStore {
  public:
    virtual ~InAppStore() = default;
    // Registers the products as consumables and starts the service; the listener hears the outcome.
    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener* listener) = 0;
    // The product of that id, or nullptr.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    // Asks the store to report earlier transactions again; the result tells whether it could.
    virtual bool RestoreTransactions() = 0;
    // Completes a purchase the listener answered as pending, once its goods are delivered.
    virtual void ConfirmPendingPurchase(std::string_view receipt) = 0;
};

}  // namespace platform
