/*
 * Checks the store settings and describes the first broken rule as a text that names the member's
 * full path. `Problem` takes the store-wide fields first, then the catalogue in its order, passing
 * each product to `ProductProblem`, and an empty text means that everything passed. Nothing is
 * corrected here.
 */
#include "platform/sdk/SandboxStoreSettings.h"

#include <set>

#include "platform/sdk/StoreProduct.h"

namespace henstorm {
namespace {

constexpr std::size_t kMaxTextBytes = 64;

std::string Member(const std::string& path, const std::string& why) {
    return "member '" + path + "': " + why;
}

bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

std::string ProductProblem(const SandboxStoreProduct& product, const std::string& path) {
    if (product.id.empty() || product.id.size() > kMaxTextBytes)
        return Member(path + ".id", "must be 1 to 64 bytes");
    // Written as a negated range so that NaN is refused as well: both comparisons are false for
    // it, while testing for below 0 or above the maximum would let it through.
    if (!(product.price >= 0 && product.price <= SandboxStoreProduct::kMaxPrice))
        return Member(path + ".price", "must be within 0 to 100000");
    if (!IsCurrencyCode(product.currency))
        return Member(path + ".currency", "must be a three-letter code such as \"USD\"");
    if (product.priceText.size() > kMaxTextBytes) return Member(path + ".priceText", "is over 64 bytes");
    if (!(product.subscriptionSeconds >= 0 &&
          product.subscriptionSeconds <= SandboxStoreProduct::kMaxSubscriptionSeconds))
        return Member(path + ".subscriptionSeconds", "must be within 0 and ten years");
    return {};
}

}  // namespace

std::string SandboxStoreSettings::Problem() const {
    InitializationFailureReason ignored;
    if (!initializeError.empty() && !InitializationFailureReasonNamed(initializeError, ignored))
        return Member("purchases.initializeError",
                      "must be empty, \"PurchasingUnavailable\", \"NoProductsAvailable\" or \"AppNotKnown\"");
    if (outcome != "approve" && outcome != "cancel" && outcome != "fail" && outcome != "pending")
        return Member("purchases.outcome", "must be \"approve\", \"cancel\", \"fail\" or \"pending\"");
    // The lookup answers `Unknown` both for a name it does not find and for "Unknown" itself, so
    // the text is compared too: "Unknown" passes, "Declined" is refused.
    if (PurchaseFailureReasonNamed(failReason) == PurchaseFailureReason::Unknown && failReason != "Unknown")
        return Member("purchases.failReason", "is not a purchase failure reason");
    if (!(answerSeconds >= 0 && answerSeconds <= kMaxAnswerSeconds))
        return Member("purchases.answerSeconds", "must be within 0 to 30");
    if (products.size() > kMaxProducts) return Member("purchases.products", "lists over 200 products");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string path = "purchases.products[" + std::to_string(i) + "]";
        if (std::string problem = ProductProblem(products[i], path); !problem.empty()) return problem;
        // `insert` reports false for an id already in the set, so the later entry is named: ids a,
        // b, a give "purchases.products[2].id".
        if (!ids.insert(products[i].id).second)
            return Member(path + ".id", "lists '" + products[i].id + "' twice");
    }
    return {};
}

}  // namespace henstorm
