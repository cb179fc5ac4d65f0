#pragma once

#include <string>

#include "framework/purchases/EIapIcon.h"
#include "framework/purchases/EIapNonConsumableType.h"
#include "framework/purchases/ETagProduct.h"
#include "framework/purchases/InAppProductType.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// One product of the product configuration; JSON members are the field names, enumerations their
/// numbers.
struct IAPProductInfo {
    /// The store's product id, matched exactly.
    std::string Id;
    /// The product's name in the game, matched exactly by the by-name operations.
    std::string Name;
    std::string Description;
    /// Dollars, used when the store has no price.
    float Price = 0;
    /// Coins the product gives (the game credits them).
    int Coin = 0;
    int CoinSale = 0;
    /// Seconds a subscription runs in test mode.
    int TimeSubscription = 0;
    int Discount = 0;
    EIapIcon typeCoinIcon = EIapIcon::None;
    ETagProduct InAppTag = ETagProduct::None;
    InAppProductType Type = InAppProductType::Consumable;
    EIapNonConsumableType nonConsumableType = EIapNonConsumableType::None;

    bool IsConsumable() const { return Type == InAppProductType::Consumable; }
    bool IsNonConsumable() const { return Type == InAppProductType::NonConsumable; }
    bool IsSubscription() const { return Type == InAppProductType::Subscription; }
    bool IsTypeRemoveAds() const {
        return Type == InAppProductType::NonConsumable &&
               nonConsumableType == EIapNonConsumableType::RemoveAds;
    }
    bool HasTag() const { return InAppTag != ETagProduct::None; }
};
HENSTORM_JSON_RECORD(IAPProductInfo, Id, Name, Description, Price, Coin, CoinSale, TimeSubscription, Discount,
                     typeCoinIcon, InAppTag, Type, nonConsumableType)

}  // namespace henstorm
