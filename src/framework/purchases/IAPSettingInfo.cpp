/*
 * Reads a product configuration from JSON text and keeps the entries that can be sold. Unreadable
 * text or an oversized list refuses the whole configuration, while a single bad product is logged
 * and skipped. Both lists are filtered in a copy that replaces the caller's object last.
 */
#include "framework/purchases/IAPSettingInfo.h"

#include <cmath>
#include <set>

#include "framework/core/RemoteText.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// Store product ids are short; a longer one is a damaged text, not a product.
constexpr std::size_t kMaxIdBytes = 150;

bool HasControlCharacter(const std::string& text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// Why `product` cannot be sold, or "" when it can; `seen` holds the ids kept so far.
std::string Refusal(const IAPProductInfo& product, const std::set<std::string>& seen) {
    if (product.Id.empty()) return "an empty id";
    if (product.Id.size() > kMaxIdBytes || HasControlCharacter(product.Id))
        return "an id that is not a product id";
    if (seen.contains(product.Id)) return "an id listed before";
    if (product.Coin < 0 || product.CoinSale < 0) return "a negative coin amount";
    // NaN passes a plain `< 0` test, hence the isfinite check.
    if (!std::isfinite(product.Price) || product.Price < 0) return "a negative price";
    if (product.TimeSubscription < 0) return "a negative subscription time";
    return {};
}

std::vector<IAPProductInfo> Sellable(std::vector<IAPProductInfo> products, const char* list) {
    std::vector<IAPProductInfo> kept;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string refusal = Refusal(products[i], seen);
        if (!refusal.empty()) {
            Log::Warning("Orrin IAPManager product " + std::string(list) + "[" + std::to_string(i) + "] '" +
                         products[i].Id.substr(0, 40) + "' refused: " + refusal);
            continue;
        }
        // The id is noted before the move empties the product. Refused products are not noted, so
        // a valid later entry with the same id is still kept.
        seen.insert(products[i].Id);
        kept.push_back(std::move(products[i]));
    }
    return kept;
}

}  // namespace

bool IAPSettingInfo::Read(std::string_view text, IAPSettingInfo& out, std::string& error) {
    nlohmann::json value;
    // Starting from a copy keeps the current value of members the reader leaves untouched.
    IAPSettingInfo read = out;
    if (!RemoteText::Parse(text, value, error) || !ReadJsonRecordFromValue(value, read, &error)) return false;
    if (read.AndroidProductInfos.size() > kMaxProducts || read.IOSProductInfos.size() > kMaxProducts) {
        error = "over 200 products";
        return false;
    }
    read.AndroidProductInfos = Sellable(std::move(read.AndroidProductInfos), "AndroidProductInfos");
    read.IOSProductInfos = Sellable(std::move(read.IOSProductInfos), "IOSProductInfos");
    out = std::move(read);
    return true;
}

}  // namespace henstorm
