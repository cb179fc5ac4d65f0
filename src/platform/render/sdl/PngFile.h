#pragma once

#include <string>

#include "platform/render/paint/Image32.h"

namespace henstorm {

/// Reads and writes PNG files (screenshots) with SDL_image.
class PngFile {
public:
    /// Encodes `image` (premultiplied) as a PNG in memory; false with `error` when it cannot.
    static bool Encode(const Image32& image, std::string& bytes, std::string& error);
    /// Encodes `image` (premultiplied) and writes it whole as `path` (see OutputFile); false with `error`
    /// when it cannot be written.
    static bool Write(const std::string& path, const Image32& image, std::string& error);
    /// Decodes `path` into `out` (premultiplied, as every Image32); false with `error` when it cannot.
    static bool Read(const std::string& path, Image32& out, std::string& error);
};

}  // namespace henstorm
