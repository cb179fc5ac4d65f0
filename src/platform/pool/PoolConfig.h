#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/pool/PoolEntry.h"

namespace henstorm {

/// Reads the pool's reuse list: `{"reuse": [{"template": "BulletPlayer", "prewarm": 40}, {"template":
/// "Coin"}]}`. A text that is not valid JSON or has a wrong type anywhere yields an empty list and one error
/// line.
class PoolConfig {
public:
    /// Largest accepted pre-warm count; larger values are clamped (with a warning) to keep memory bounded.
    static constexpr int kMaxPrewarm = 1024;

    /// Parses `text`; `origin` names the source in log lines.
    static std::vector<PoolEntry> Parse(std::string_view text, std::string_view origin);
    /// Reads and parses a file; a missing or unreadable file yields an empty list and one error line.
    static std::vector<PoolEntry> Load(const std::filesystem::path& path);
};

}  // namespace henstorm
