#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/paint/Image32.h"
#include "platform/render/paint/PaintedSprite.h"

namespace henstorm {

/// Where the art book reads from and how it paints.
struct ArtBookOptions {
    /// Holds palette.json and the recipe files (every other *.json).
    std::string folder = HENSTORM_ASSET_DIR "/art";
    /// Paints at this multiple of the recipes' pixel sizes (2 for a sharper, larger window).
    float pixelScale = 1;
    /// Painting threads; 0 picks from the hardware (at most 8).
    int threads = 0;
    /// False: only every sprite's size, pivot and border are read, for a run that draws nothing (its
    /// pictures stay empty, and a broken layer goes unnoticed).
    bool pixels = true;
};

/// Every procedural sprite, painted at start-up from the recipe files. Bad recipes are logged (one error
/// line naming file, sprite and shape) and painted as a magenta checkerboard. Loading also tells the
/// `SpriteLibrary` each sprite's size in world units. Owns the pictures; call from the main thread.
class ArtBook {
public:
    /// Reads and paints everything in `options.folder`, replacing what was loaded before.
    void Load(const ArtBookOptions& options = {});

    /// The painted picture (only its size after `ReleasePixels`), or nullptr when no recipe has this name.
    /// Valid until the next `Load`.
    const Image32* Find(std::string_view name) const;
    /// The painted sprite with its size, pivot and nine-slice border, or nullptr.
    const PaintedSprite* FindSprite(std::string_view name) const;
    /// Every sprite name, sorted.
    std::vector<std::string> Names() const;
    /// Frees every sprite's pixels and keeps its size, pivot and border, once its texture pixels are
    /// made from them (`TexturePixels`): a second copy of the art would stay in memory for the run.
    void ReleasePixels();
    /// The error lines of the last load, in file order (also logged).
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<PaintedSprite> sprites_;  // sorted by name
    std::vector<std::string> errors_;
};

}  // namespace henstorm
