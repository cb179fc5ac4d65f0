/*
 * Translates the store's failure reasons to names and back, using one table per enum for both
 * directions so that they cannot disagree. The two name lookups report a miss differently: one
 * returns false, the other answers `Unknown`.
 */
#include "platform/sdk/StoreProduct.h"

#include <array>
#include <utility>

namespace henstorm {
namespace {

// The size must match the rows: a larger one would add an entry with an empty name, which an empty
// text would then match.
constexpr std::array<std::pair<InitializationFailureReason, std::string_view>, 3> kInitializationNames{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 8> kPurchaseNames{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

}  // namespace

std::string_view ReasonName(InitializationFailureReason reason) {
    for (const auto& [value, name] : kInitializationNames)
        if (value == reason) return name;
    return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
    for (const auto& [value, name] : kPurchaseNames)
        if (value == reason) return name;
    return "Unknown";
}

// The match is exact, including case, so "paymentdeclined" gives `Unknown`.
PurchaseFailureReason PurchaseFailureReasonNamed(std::string_view name) {
    for (const auto& [value, known] : kPurchaseNames)
        if (known == name) return value;
    return PurchaseFailureReason::Unknown;
}

// `reason` is written only on a match, so a caller must check the result before using it.
bool InitializationFailureReasonNamed(std::string_view name, InitializationFailureReason& reason) {
    for (const auto& [value, known] : kInitializationNames) {
        if (known != name) continue;
        reason = value;
        return true;
    }
    return false;
}

}  // namespace henstorm
