#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// How the store treats a product: used up when confirmed, owned for good, or owned for a time.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product the game registers with the store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// What the store says about a product in the player's currency.
struct StoreProductMetadata {
    /// The price as a number in `isoCurrencyCode`.
    double localizedPrice = 0;
    /// The price as the store shows it ("$0.99", "0,99 €").
    std::string localizedPriceString;
    /// ISO 4217 code ("USD").
    std::string isoCurrencyCode;
};

/// A registered product as the store knows it, after initialisation.
struct StoreProduct {
    /// The id the game registered (the definition id).
    std::string id;
    /// The id in the store's own catalogue; the same as `id` here.
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    /// False when the store's catalogue does not sell it.
    bool availableToPurchase = false;
    bool hasMetadata = false;
    StoreProductMetadata metadata;
    /// A product the player owns (a non-consumable or running subscription) has a receipt.
    bool hasReceipt = false;
    std::string receipt;
};

/// A paid purchase the store hands to the game until the game confirms it.
struct StorePurchase {
    std::string productId;
    /// The store's unique transaction token: a delivery seen again has the same one.
    std::string token;
    std::string receipt;
};

/// Why initialising the store failed.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
/// Why a purchase failed.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
/// What the game answers to a delivered purchase: done (the store may finish it), or not yet (the store
/// delivers it again until the game confirms it).
enum class PurchaseProcessingResult { Complete, Pending };

/// The reason's name as the store writes it ("UserCancelled").
std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);
/// The failure reason named `name`, or `Unknown`.
PurchaseFailureReason PurchaseFailureReasonNamed(std::string_view name);
/// The initialisation failure named `name`; false when no reason has that name.
bool InitializationFailureReasonNamed(std::string_view name, InitializationFailureReason& reason);

}  // namespace henstorm
