/*
 * Turns painted art into SDL textures, one per sprite, made on the first Find and kept until
 * destruction. A picture is taken as straight alpha, has colour bled into its clear pixels, and is
 * then uploaded as ARGB with linear filtering. Failures are cached too, so a sprite without art
 * logs one warning rather than one per lookup. The soft dot texture is made up front, in the
 * constructor.
 */
#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/paint/ArtBook.h"

namespace henstorm {
namespace {

constexpr int kDotSize = 32;
// Rounds of colour bleeding: enough for the reach of a linear filter at any downscale we use.
constexpr int kBleedRounds = 2;

// Gives fully transparent pixels the average colour of their visible neighbours (alpha stays 0), so a
// smooth filter blending across an edge does not pull in black. Bytes R, G, B, A per pixel.
void BleedColours(std::vector<std::uint8_t>& rgba, int width, int height) {
    // One flag per pixel: 1 when its colour counts as real, at first for alpha above 0, later also
    // for pixels filled by an earlier round.
    std::vector<std::uint8_t> known(rgba.size() / 4);
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] > 0;
    std::vector<std::uint32_t> filled;
    for (int round = 0; round < kBleedRounds; ++round) {
        filled.clear();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (known[at]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const std::size_t near = static_cast<std::size_t>(ny) * width + nx;
                        if (!known[near]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgba[near * 4 + c];
                        ++n;
                    }
                // No coloured neighbour yet; the next round may still reach this pixel, as each
                // round spreads colour one pixel further.
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c) rgba[at * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
                filled.push_back(static_cast<std::uint32_t>(at));
            }
        // Marked only after the whole pass, so that a round reads none of its own results;
        // otherwise colour would smear along the scan direction.
        for (std::uint32_t at : filled) known[at] = 1;
    }
}

// Textures use the outputs' own pixel format, so drawing them needs no conversion.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    SDL_UpdateTexture(texture, nullptr, argb.data(), width * 4);
    // This blend mode multiplies colour by alpha itself, so the pixels must be straight, not
    // premultiplied.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// White everywhere, with the shape in alpha alone, so that a tint gives the dot its colour. Alpha
// falls off from the centre: pixel (15, 15) is 0.044 away from it, giving 255 * 0.956^0.8, about
// 246, while the corners reach 0.
SDL_Texture* MakeDot(SDL_Renderer* renderer) {
    std::vector<std::uint8_t> rgba(kDotSize * kDotSize * 4, 255);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2 - 1;
            // The clamp keeps the base at 0 or above; pow of a negative number to 0.8 is NaN.
            const float falloff = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * kDotSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255 * std::pow(falloff, 0.8f)));
        }
    return MakeTexture(renderer, rgba.data(), kDotSize, kDotSize);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const ArtBook& art)
    : renderer_(renderer), art_(art), dot_(MakeDot(renderer)) {}

// The SDL renderer must outlive this object, since destroying a renderer frees its textures as
// well.
SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (dot_) SDL_DestroyTexture(dot_);
}

const SpriteTextures::Entry* SpriteTextures::Find(const Sprite* sprite) {
    if (!sprite) return nullptr;
    auto found = entries_.find(sprite);
    if (found == entries_.end()) {
        Entry entry;
        // Points into the art book, so the book must not be loaded again while this entry is in
        // use.
        entry.art = art_.FindSprite(sprite->name);
        if (!entry.art || entry.art->image.empty()) {
            Log::Warning("render: no art for sprite '" + sprite->name + "'; it is not drawn");
            entry.art = nullptr;
        } else {
            const Image32& image = entry.art->image;
            std::vector<std::uint8_t> rgba = image.StraightRgba();
            BleedColours(rgba, image.width(), image.height());
            entry.texture = MakeTexture(renderer_, rgba.data(), image.width(), image.height());
            entry.opaque = image.CountAlphaAtLeast(255) == image.width() * image.height();
            if (!entry.texture)
                Log::Warning("render: cannot make a texture for sprite '" + sprite->name +
                             "': " + SDL_GetError());
        }
        found = entries_.emplace(sprite, entry).first;
    }
    return found->second.texture ? &found->second : nullptr;
}

}  // namespace henstorm
