/*
 * Text-only checks and edits on addresses; nothing is opened or looked up.
 */
#include "framework/core/WebAddress.h"

#include <cctype>
#include <string>

namespace henstorm {

bool WebAddress::IsWeb(std::string_view address) {
    if (address.size() > kMaxLength) return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::string scheme;
    for (char c : address.substr(0, address.find("://")))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t separator = address.find("://");
    return separator != std::string_view::npos && separator + 3 < address.size() &&
           (scheme == "http" || scheme == "https");
}

std::string WebAddress::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped.push_back(static_cast<char>(c));
        } else {
            escaped.push_back('%');
            // High four bits first, then the low four: a space, 0x20, becomes "%20".
            escaped.push_back(kHex[c >> 4]);
            escaped.push_back(kHex[c & 15]);
        }
    }
    return escaped;
}

// Adds no '/' of its own: "a//" and "/b" give "a/b", while "a" and "b" give "ab".
std::string WebAddress::Join(std::string base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

}  // namespace henstorm
