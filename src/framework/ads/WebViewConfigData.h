#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// The cross-promotion configuration: where the list of promoted applications is asked for, what the
/// request sends, and whether the feature is on.
struct WebViewConfigData {
    /// Longest `username` and `idfa` taken from a text.
    static constexpr std::size_t kMaxValueBytes = 256;

    /// Address of the application list (http or https).
    std::string linkRequestAndroid;
    /// The other platform's address; kept, not read.
    std::string linkRequestIos;
    /// Sent as the `random` parameter; 0 to 1,000,000.
    int random = 10;
    std::string username;
    std::string idfa;
    bool activeAds = false;

    /// Reads a configuration text over `out` (absent members keep their values). The framework's limits
    /// (1 MiB, depth 64, an object); a member of the wrong type refuses the whole text and leaves `out`
    /// as it was; an address that is not http or https, or an over-long value, is skipped with a warning;
    /// `random` is clamped. False with `error` when refused.
    static bool Parse(std::string_view text, WebViewConfigData& out, std::string& error);
};

}  // namespace henstorm
