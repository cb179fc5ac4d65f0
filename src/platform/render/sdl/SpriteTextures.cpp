/*
 * Makes a texture for a sprite the first time it is asked for and keeps it under the sprite's
 * pointer until destruction. The art comes from the art book or else the loaded pictures, and its
 * pixels from the prepared set or a conversion done on the spot. Failures are kept too, so each is
 * logged once per sprite and not tried again.
 */
#include "platform/render/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/LoadedPictures.h"
#include "platform/render/paint/ArtBook.h"
#include "platform/render/sdl/TexturePixels.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {

constexpr int kDotSize = 32;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::vector<std::uint32_t>& argb, int width,
                         int height) {
    SDL_Texture* texture =
        Sdl().CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // The last argument is the bytes in a row: rows are packed with no padding, 4 bytes a pixel.
    Sdl().UpdateTexture(texture, nullptr, argb.data(), width * 4);
    Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Sdl().SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* MakeDot(SDL_Renderer* renderer) {
    Image32 dot(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // The half pixel measures from pixel centres, which keeps the dot symmetric: columns
            // 15 and 16 give -0.03125 and 0.03125.
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2 - 1;
            // In the corners the distance exceeds 1, and the clamp makes them fully transparent
            // instead of negative.
            const float falloff = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // The power below 1 lifts the middle of the fade: a falloff of 0.5 gives 146, not 128.
            const auto a = static_cast<std::uint32_t>(std::lround(255 * std::pow(falloff, 0.8f)));
            dot.At(x, y) = Image32::Pack(a, a, a, a);  // white, premultiplied
        }
    return MakeTexture(renderer, TexturePixels::From(dot), kDotSize, kDotSize);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const ArtBook& art, const TexturePixels* prepared)
    : renderer_(renderer), art_(art), prepared_(prepared), dot_(MakeDot(renderer)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) Sdl().DestroyTexture(entry.texture);
    if (dot_) Sdl().DestroyTexture(dot_);
}

const SpriteTextures::Entry* SpriteTextures::Find(const Sprite* sprite) {
    if (!sprite) return nullptr;
    auto found = entries_.find(sprite);
    if (found == entries_.end()) {
        Entry entry;
        entry.art = art_.FindSprite(sprite->name);
        if (!entry.art) entry.art = LoadedPictures::Instance().Find(sprite->name);
        // The art book's own pixels are gone once prepared ones were made from them.
        const std::vector<std::uint32_t>* ready =
            entry.art && prepared_ ? prepared_->Find(sprite->name) : nullptr;
        // An empty image is acceptable only when prepared pixels stand in for it.
        if (!entry.art || (!ready && entry.art->image.empty())) {
            Log::Warning("render: no art for sprite '" + sprite->name + "'; it is not drawn");
            entry.art = nullptr;
        } else {
            const Image32& image = entry.art->image;
            // Left empty when prepared pixels exist, so those are used by reference and not
            // copied.
            const std::vector<std::uint32_t> converted =
                ready ? std::vector<std::uint32_t>() : TexturePixels::From(image);
            const std::vector<std::uint32_t>& argb = ready ? *ready : converted;
            // Width and height come from the art's image even when the pixels are prepared ones,
            // so both must describe the same size.
            entry.texture = MakeTexture(renderer_, argb, image.width(), image.height());
            entry.opaque = TexturePixels::Opaque(argb);
            if (!entry.texture)
                Log::Warning("render: cannot make a texture for sprite '" + sprite->name +
                             "': " + Sdl().GetError());
        }
        found = entries_.emplace(sprite, entry).first;
    }
    // An entry without a texture is reported as nullptr, so callers never receive one they cannot
    // draw.
    return found->second.texture ? &found->second : nullptr;
}

}  // namespace henstorm
