/*
 * Resizes pictures, moves them to and from PNG files and sets an image's alpha. Saving to the
 * temporary folder goes through the general save method, so both report failures in the same way.
 * File errors are logged and come back as an empty result or false.
 */
#include "framework/core/utils/TextureTools.h"

#include <cmath>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/render/sdl/PngFile.h"
#include "platform/ui/Image.h"

namespace henstorm {

Image32 TextureTools::ScaleTexture(const Image32& source, int targetWidth, int targetHeight) {
    Image32 scaled(targetWidth, targetHeight);
    if (source.empty() || scaled.empty()) return scaled;
    // Dividing as doubles keeps the fraction that integer division would lose.
    const double across = static_cast<double>(source.width()) / targetWidth;
    const double down = static_cast<double>(source.height()) / targetHeight;
    for (int y = 0; y < targetHeight; ++y) {
        // Rounding can land one past the last row, hence the limit: from 2 rows to 4 the step is
        // 0.5, and row 3 gives 1.5, rounded to 2 and held at 1.
        const int sy = std::min(source.height() - 1, static_cast<int>(std::lround(down * y)));
        for (int x = 0; x < targetWidth; ++x) {
            const int sx = std::min(source.width() - 1, static_cast<int>(std::lround(across * x)));
            scaled.At(x, y) = source.At(sx, sy);
        }
    }
    return scaled;
}

std::string TextureTools::SaveImage(const Image32& texture, std::string_view fileName) {
    std::error_code ignored;
    const std::string path =
        (std::filesystem::temp_directory_path(ignored) / (std::string(fileName) + ".png")).string();
    return SaveTextureToFile(texture, path) ? path : "";
}

std::optional<Image32> TextureTools::LoadTextureFromFile(const std::string& path) {
    // With an error code passed in, a failed file check does not throw and the candidate counts as
    // absent.
    std::error_code ignored;
    for (const std::string& candidate : {path, path + ".png"}) {
        if (!std::filesystem::is_regular_file(candidate, ignored)) continue;
        Image32 picture;
        std::string error;
        if (PngFile::Read(candidate, picture, error)) return picture;
        Log::Warning("LoadTextureFromFile: " + error);
        // The first candidate that exists settles the result; if it cannot be read, the next name
        // is not tried.
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(path + ".jpg", ignored))
        Log::Warning("LoadTextureFromFile: JPEG pictures are not read on the desktop");
    return std::nullopt;
}

bool TextureTools::SaveTextureToFile(const Image32& texture, const std::string& path) {
    std::string error;
    if (PngFile::Write(path, texture, error)) return true;
    Log::Warning("SaveTextureToFile: " + error);
    return false;
}

void TextureTools::SetAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace henstorm
