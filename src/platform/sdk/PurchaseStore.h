#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/StoreProduct.h"

namespace henstorm {

class StoreListener;

/// A product's subscription as the store reports it.
struct SubscriptionInfo {
    bool isSubscribed = false;
    /// Unix seconds.
    double purchaseTime = 0;
    double expireTime = 0;
};

/// The platform's purchase store: registers the game's products, sells them and hands every paid
/// purchase to the listener until the game confirms it. Answers arrive later, on the main thread, from
/// `Advance`. Main thread.
class PurchaseStore {
public:
    virtual ~PurchaseStore() = default;

    /// Registers `products` and answers `listener` (which must outlive the store) with `OnInitialized` or
    /// `OnInitializeFailed`; after a success, every paid purchase that was never confirmed is delivered
    /// again through `ProcessPurchase`. A second call is ignored.
    virtual void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) = 0;
    /// A registered product as the store knows it, or nullptr (before initialisation, or not registered).
    virtual const StoreProduct* WithId(const std::string& id) const = 0;
    /// Starts buying `productId`; the outcome arrives through the listener. `payload` travels in the
    /// receipt.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    /// Finishes the delivered purchase `token`: a consumable is used up, anything else stays owned.
    virtual void ConfirmPendingPurchase(const std::string& token) = 0;
    /// Asks the store to deliver again every owned product's purchase; `done` hears whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
    /// The subscription of `productId`, or nothing when the product is not a subscription the store knows.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const = 0;
    /// Payments awaiting approval and paid purchases the game has not confirmed yet.
    virtual int UnfinishedPurchases() const = 0;
    /// Delivers the answers that are due after `seconds` more of real time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace henstorm
