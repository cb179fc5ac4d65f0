/*
 * Each Update looks for a ready purchase manager; asked_ is set before the purchase call, so one
 * request goes out.
 */
#include "app/PurchaseOnStart.h"

#include "framework/purchases/IAPManager.h"
#include "platform/engine/Log.h"

namespace henstorm {

void PurchaseOnStart::Update() {
    IAPManager* purchases = IAPManager::Instance();
    if (asked_ || !purchases || !purchases->IsInitialized()) return;
    asked_ = true;
    Log::Info("--buy " + productId);
    purchases->BuyProductByID(productId);
}

}  // namespace henstorm
