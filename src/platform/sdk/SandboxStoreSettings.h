#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// One product of the sandbox store's catalogue.
struct SandboxStoreProduct {
    std::string id;
    /// In `currency`, 0 to `kMaxPrice`.
    double price = 0.99;
    /// ISO 4217 code, three capital letters.
    std::string currency = "USD";
    /// The price as the store shows it; empty: written from `price` and `currency`.
    std::string priceText;
    /// False: listed but not on sale.
    bool available = true;
    /// How long a subscription runs once bought, 0 to `kMaxSubscriptionSeconds`.
    double subscriptionSeconds = 30 * 24 * 3600;

    static constexpr double kMaxPrice = 100000;
    static constexpr double kMaxSubscriptionSeconds = 10.0 * 365 * 24 * 3600;
};
HENSTORM_JSON_RECORD(SandboxStoreProduct, id, price, currency, priceText, available, subscriptionSeconds)

/// The "purchases" member of the sandbox file: what the store stand-in sells and how it answers.
struct SandboxStoreSettings {
    /// Not empty: initialising fails with this reason ("PurchasingUnavailable", "NoProductsAvailable",
    /// "AppNotKnown").
    std::string initializeError;
    /// What a purchase comes to: "approve", "cancel", "fail" or "pending" (the payment awaits approval).
    /// At start-up a payment left pending by an earlier run is settled the same way.
    std::string outcome = "approve";
    /// The reason a "fail" purchase gives (a purchase failure reason's name).
    std::string failReason = "PaymentDeclined";
    /// Seconds of real time before each answer, 0 to `kMaxAnswerSeconds`.
    double answerSeconds = 0.5;
    std::vector<SandboxStoreProduct> products;

    static constexpr double kMaxAnswerSeconds = 30;
    static constexpr std::size_t kMaxProducts = 200;

    /// The first thing wrong with these settings, as "member 'field': why", or "" when they are usable.
    std::string Problem() const;
};
HENSTORM_JSON_RECORD(SandboxStoreSettings, initializeError, outcome, failReason, answerSeconds, products)

}  // namespace henstorm
