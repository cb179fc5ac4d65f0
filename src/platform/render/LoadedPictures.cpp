/*
 * Owns pictures by name and registers each one's world size with the sprite library, whose sprite
 * of that name Add returns.
 */
#include "platform/render/LoadedPictures.h"

#include "platform/render/SpriteLibrary.h"

namespace henstorm {

LoadedPictures& LoadedPictures::Instance() {
    static LoadedPictures pictures;
    return pictures;
}

const Sprite& LoadedPictures::Add(const std::string& name, Image32 image, float pixelsPerUnit) {
    if (!pictures_.contains(name)) {
        auto picture = std::make_unique<PaintedSprite>();
        picture->name = name;
        picture->pixelsPerUnit = pixelsPerUnit;
        // Read before the image is moved away below; 200 pixels at 100 per unit make 2 world
        // units.
        picture->worldSize = {static_cast<float>(image.width()) / pixelsPerUnit,
                              static_cast<float>(image.height()) / pixelsPerUnit};
        picture->image = std::move(image);
        SpriteLibrary::Instance().SetSize(name, picture->worldSize);
        // The map holds pointers, so pictures handed out by Find keep their address when it grows.
        pictures_.emplace(name, std::move(picture));
    }
    return SpriteLibrary::Instance().Get(name);
}

const PaintedSprite* LoadedPictures::Find(std::string_view name) const {
    const auto found = pictures_.find(std::string(name));
    return found == pictures_.end() ? nullptr : found->second.get();
}

}  // namespace henstorm
