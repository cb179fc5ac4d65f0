#pragma once

#include <cstddef>
#include <string>

namespace henstorm {

/// Reads a content file (a scene, a recipe, a configuration) whole, refusing one larger than its reader
/// allows before reading any of it, so a huge or endless file (a device, a pipe) cannot exhaust memory.
class ContentFile {
public:
    /// Files larger than this are refused unless the reader sets its own cap.
    static constexpr std::size_t kDefaultMaxBytes = 16u << 20;

    /// Reads `path` into `text`; false with a short `error` ("cannot be read", "is larger than N bytes")
    /// that the caller prefixes with the file's name. `text` is left alone on failure.
    static bool Read(const std::string& path, std::string& text, std::string& error,
                     std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace henstorm
