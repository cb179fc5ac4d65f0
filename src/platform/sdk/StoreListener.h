#pragma once

#include <string>

#include "platform/sdk/StoreProduct.h"

namespace henstorm {

class PurchaseStore;

/// The game's side of the purchase store: every answer of the store arrives here, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    /// The store is ready; `controller` buys and answers product questions from now on.
    virtual void OnInitialized(PurchaseStore& controller) = 0;
    /// The store cannot be used this run; `message` may be empty.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A paid purchase, new or delivered again because it was never confirmed. Answering `Pending` keeps
    /// it unconfirmed until `ConfirmPendingPurchase`; the store delivers it again at the next start.
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    /// A purchase the player started did not go through.
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    /// A purchase awaits the payment's approval (a deferred payment); it is delivered once approved.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

}  // namespace henstorm
