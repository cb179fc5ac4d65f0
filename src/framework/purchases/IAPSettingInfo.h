#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/purchases/IAPProductInfo.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The product configuration (JSON, members = field names).
struct IAPSettingInfo {
    /// Test mode: no store, every purchase succeeds 0.25 s after it is asked for.
    bool isTestIAP = false;
    bool enableAndroid = true;
    /// The other mobile platform's switch; not read here.
    bool enableIos = true;
    /// The products every operation registers and searches.
    std::vector<IAPProductInfo> AndroidProductInfos;
    /// The other mobile platform's list; not read here.
    std::vector<IAPProductInfo> IOSProductInfos;

    /// Products beyond this are refused.
    static constexpr std::size_t kMaxProducts = 200;

    /// Reads a configuration text from the network, the cache or the application. A text that is too big,
    /// too deep, not JSON or of the wrong shape is refused whole (false with `error`, `out` unchanged).
    /// Of a text that reads, each product with an empty, over-long or repeated id, or a negative coin
    /// amount or price, is left out with a log line; the rest are kept.
    static bool Read(std::string_view text, IAPSettingInfo& out, std::string& error);
};
HENSTORM_JSON_RECORD(IAPSettingInfo, isTestIAP, enableAndroid, enableIos, AndroidProductInfos,
                     IOSProductInfos)

}  // namespace henstorm
