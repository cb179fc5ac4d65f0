#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace henstorm {

/// The start of a value's JSON text for an error message: at most `maxChars` characters, ending in "..."
/// when cut. Walks the value without recursion and stops once it has enough, so a huge or deeply nested
/// value costs no more than its prefix.
class JsonPreview {
public:
    static constexpr std::size_t kDefaultChars = 40;

    static std::string Of(const nlohmann::json& value, std::size_t maxChars = kDefaultChars);
    /// A text as a quoted JSON string, cut the same way.
    static std::string Quoted(std::string_view text, std::size_t maxChars = kDefaultChars);
};

}  // namespace henstorm
