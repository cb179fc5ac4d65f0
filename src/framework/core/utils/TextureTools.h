#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/paint/Image32.h"

namespace henstorm {

class Image;

/// Picture helpers of `VoskMobileUtils`, on the engine's RGBA pictures. PNG is the file format; a path
/// without an extension is tried as it is, then with ".png" (a ".jpg" file is reported as not
/// readable: the desktop build reads PNG only). Main thread.
class TextureTools {
public:
    /// Nearest-pixel resampling: source coordinate = round(source size / target size × target coordinate).
    static Image32 ScaleTexture(const Image32& source, int targetWidth, int targetHeight);
    /// A readable copy.
    static Image32 DeCompress(const Image32& source) { return source; }
    /// Writes `texture` as PNG to the temporary folder as `fileName` + ".png"; that path, or "" (logged).
    static std::string SaveImage(const Image32& texture, std::string_view fileName);
    /// The picture at `path` (else `path` + ".png"), or none.
    static std::optional<Image32> LoadTextureFromFile(const std::string& path);
    /// Writes `texture` as PNG; false (logged) when it cannot.
    static bool SaveTextureToFile(const Image32& texture, const std::string& path);
    /// Sets only the alpha of the image's colour; nothing for a null image.
    static void SetAlpha(Image* image, float alpha);
};

}  // namespace henstorm
