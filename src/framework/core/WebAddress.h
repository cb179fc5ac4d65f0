#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// Checks on addresses that come from configuration texts.
class WebAddress {
public:
    static constexpr std::size_t kMaxLength = 2048;

    /// An http:// or https:// address (any case) of at most `kMaxLength` characters, without spaces or
    /// control characters.
    static bool IsWeb(std::string_view address);
    /// `base` + `path`, without a doubled '/'.
    static std::string Join(std::string base, std::string_view path);
    /// `text` percent-encoded for a query value: everything but letters, digits and "-_.~".
    static std::string Escape(std::string_view text);
};

}  // namespace henstorm
