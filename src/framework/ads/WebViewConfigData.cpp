/*
 * Turns a configuration text into a `WebViewConfigData`, all or nothing. The text is parsed to
 * JSON and checked to be an object, then `WebViewFields` reads each member with its own limits.
 */
#include "framework/ads/WebViewConfigData.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "framework/ads/WebViewFields.h"
#include "framework/core/RemoteText.h"

namespace henstorm {
namespace {
constexpr const char* kWhere = "Orrin AdsManager cross-promotion configuration";
}  // namespace

bool WebViewConfigData::Parse(std::string_view text, WebViewConfigData& out, std::string& error) {
    nlohmann::json object;
    if (!RemoteText::Parse(text, object, error)) return false;
    if (!object.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    try {
        // Reading into a copy of `out` gives absent members their present values and keeps a
        // half-read text from getting through. If `random` has the wrong type, for instance, the
        // exception drops the addresses already read along with the copy.
        WebViewConfigData read = out;
        WebViewFields::Address(object, "linkRequestAndroid", read.linkRequestAndroid, kWhere);
        WebViewFields::Address(object, "linkRequestIos", read.linkRequestIos, kWhere);
        WebViewFields::Whole(object, "random", read.random, 0, 1'000'000, kWhere);
        WebViewFields::Text(object, "username", read.username, kMaxValueBytes, kWhere);
        WebViewFields::Text(object, "idfa", read.idfa, kMaxValueBytes, kWhere);
        WebViewFields::Flag(object, "activeAds", read.activeAds);
        out = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace henstorm
