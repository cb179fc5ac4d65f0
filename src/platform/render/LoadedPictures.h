#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Sprite.h"
#include "platform/render/paint/PaintedSprite.h"

namespace henstorm {

/// Pictures that arrive while the game runs (a downloaded icon), each drawn as the sprite of its name
/// wherever sprites are drawn. Process-wide like the `SpriteLibrary`: a picture stays for the process
/// and pointers stay valid. Main thread.
class LoadedPictures {
public:
    static LoadedPictures& Instance();

    /// The sprite showing `image` under `name`, `pixelsPerUnit` pixels to a world unit. A name added
    /// before keeps its first picture, so the same address downloaded again costs nothing more.
    const Sprite& Add(const std::string& name, Image32 image, float pixelsPerUnit = 100);
    /// The picture added under `name`, or nullptr.
    const PaintedSprite* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, std::unique_ptr<PaintedSprite>> pictures_;
};

}  // namespace henstorm
