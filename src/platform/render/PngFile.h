#pragma once

#include <string>

#include "platform/render/paint/Image32.h"

namespace henstorm {

/// Reads PNG files (screenshots, in tests and tools) with SDL_image.
class PngFile {
public:
    /// Decodes `path` into `out` (premultiplied, as every Image32); false with `error` when it cannot.
    static bool Read(const std::string& path, Image32& out, std::string& error);
};

}  // namespace henstorm
