#pragma once

#include <unordered_map>

#include "platform/base/Sprite.h"
#include "platform/render/paint/PaintedSprite.h"
#include "platform/render/sdl/DrawDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace henstorm {

class ArtBook;
class TexturePixels;

/// The SDL texture of every painted sprite, made on first use from the art book (from pixels prepared
/// beforehand when there are any, see `TexturePixels`), or else from the `LoadedPictures`, and kept. A sprite
/// without art draws nothing and is logged once. Owns its textures; main thread.
class SpriteTextures {
public:
    /// A sprite's texture with its art (size, pivot, border, pixels per unit).
    struct Entry {
        SDL_Texture* texture = nullptr;
        const PaintedSprite* art = nullptr;
        /// No pixel is see-through: drawn untinted it needs no blending.
        bool opaque = false;

        /// How to draw it with a tint of `alpha`.
        DrawDevice::Blend BlendFor(float alpha) const {
            return opaque && alpha >= 1 ? DrawDevice::Blend::Opaque : DrawDevice::Blend::Normal;
        }
    };

    /// Textures for `renderer` from `art` (and `prepared`, optional); all must outlive this cache.
    SpriteTextures(SDL_Renderer* renderer, const ArtBook& art, const TexturePixels* prepared = nullptr);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of `sprite`, or nullptr when it is null or has no art.
    const Entry* Find(const Sprite* sprite);
    /// A soft round dot (particles without a sprite), 32 × 32 pixels.
    SDL_Texture* dot() const { return dot_; }

private:
    SDL_Renderer* renderer_;
    const ArtBook& art_;
    const TexturePixels* prepared_;
    std::unordered_map<const Sprite*, Entry> entries_;
    SDL_Texture* dot_ = nullptr;
};

}  // namespace henstorm
