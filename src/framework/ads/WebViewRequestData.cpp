/*
 * Builds the address from which the list of applications is fetched. It starts from the configured
 * address and, if wanted, appends the configuration's and the device's values as a query.
 */
#include "framework/ads/WebViewRequestData.h"

#include <initializer_list>
#include <utility>

#include "framework/core/WebAddress.h"
#include "platform/engine/Log.h"

namespace henstorm {

std::string WebViewRequestData::CreateRequestLink() const {
    std::string link = webViewConfigData.linkRequestAndroid;
    if (useRequestData && !link.empty()) {
        // Keeps the query from following a slash: "/list/" becomes "/list?random=10" and so on.
        if (link.back() == '/') link.pop_back();
        const WebViewConfigData& c = webViewConfigData;
        // The separators are part of the names, so `random`, which carries the "?", has to stay
        // first; the others begin with "&".
        const std::initializer_list<std::pair<const char*, std::string>> parameters = {
            {"?random=", std::to_string(c.random)},
            {"&username=", c.username},
            {"&idfa=", c.idfa},
            {"&devicename=", devicename},
            {"&width=", std::to_string(width)},
            {"&height=", std::to_string(height)},
            {"&timezone=", timezone},
            {"&cname=", cname},
            {"&ccountry=", ccountry},
            {"&ccountrycode=", ccountrycode},
            {"&cnetworkcode=", cnetworkcode},
            {"&language=", language},
            {"&region=", region}};
        // Values are encoded: one holding "&" or "#" would otherwise change what the server is asked.
        for (const auto& [name, value] : parameters) link += name + WebAddress::Escape(value);
    }
    Log::Info("linkRequest: " + link);
    return link;
}

}  // namespace henstorm
