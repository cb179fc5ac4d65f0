#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace henstorm {

/// The limits on a JSON text that comes from the network (the configuration, the IP answer, a module's
/// configuration): such a text is untrusted, so it is refused whole when it is too big, nested too deep or
/// not JSON, and the caller keeps its built-in text or defaults.
class RemoteText {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    /// Parses `text` into `out`; false with `error` ("body over 1048576 bytes", "nested deeper than 64",
    /// the parser's message) otherwise. The depth is measured before parsing, so a hostile text never
    /// reaches the parser's recursion. Never throws.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
};

}  // namespace henstorm
