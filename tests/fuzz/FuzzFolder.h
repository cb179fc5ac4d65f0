#pragma once

#include <filesystem>
#include <string_view>

namespace henstorm::fuzz {

/// A scratch folder of this process for readers that take a folder, removed when the process ends.
class FuzzFolder {
public:
    /// The folder (made on first use), named after `purpose`.
    static const std::filesystem::path& Get(std::string_view purpose);
    /// Writes `bytes` to `name` in `folder`, replacing it.
    static void Write(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
};

}  // namespace henstorm::fuzz
