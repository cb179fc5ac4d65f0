#pragma once

#include <string>

#include "framework/ads/WebViewConfigData.h"

namespace henstorm {

/// What the cross-promotion list request sends: the configuration's address and values, and the device's
/// (filled by `AdsManager::InitWebViewScroll`).
struct WebViewRequestData {
    /// False sends the configuration's address without parameters.
    bool useRequestData = true;
    WebViewConfigData webViewConfigData;
    std::string devicename;
    /// The screen in pixels.
    int width = 375, height = 667;
    /// Local time's offset from UTC in hours ("-8", "1", "5.5").
    std::string timezone = "-8";
    std::string cname;
    std::string ccountry = "US";
    std::string ccountrycode = "310";
    std::string cnetworkcode = "300";
    /// The system language's name, for both.
    std::string language = "en-US";
    std::string region = "en-US";
    int platform = 1;

    /// The list's address: `linkRequestAndroid` as it is, or, with `useRequestData`, less one trailing
    /// "/" and followed by the query parameters random, username, idfa, devicename, width, height,
    /// timezone, cname, ccountry, ccountrycode, cnetworkcode, language and region, each value
    /// percent-encoded. Empty when the configuration has no address. Logs it.
    std::string CreateRequestLink() const;
};

}  // namespace henstorm
