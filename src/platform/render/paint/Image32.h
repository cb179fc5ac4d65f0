#pragma once

#include <cstdint>
#include <vector>

namespace henstorm {

/// An RGBA8 picture with PREMULTIPLIED alpha, row-major, top row first. A pixel is one uint32_t packed
/// as 0xAABBGGRR (red in the low byte), i.e. SDL_PIXELFORMAT_ABGR8888; upload it with a premultiplied
/// blend (one, one-minus-source-alpha) or convert with `StraightRgba()`. Owns its pixels.
class Image32 {
public:
    Image32() = default;
    /// A fully transparent picture; negative sizes become 0.
    Image32(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// True when it holds no pixels: of no size, or released.
    bool empty() const { return pixels_.empty(); }
    /// Frees the pixels and keeps the size, for a picture whose pixels live on elsewhere (as a texture's).
    void ReleasePixels() { std::vector<std::uint32_t>().swap(pixels_); }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    /// The pixel at (x, y); the caller keeps x and y inside the picture.
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    /// Bytes R, G, B, A per pixel with alpha undone (straight), for encoders that expect it.
    std::vector<std::uint8_t> StraightRgba() const;
    /// Number of pixels whose alpha is at least `minAlpha` (0-255).
    int CountAlphaAtLeast(int minAlpha) const;

    static constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
        return r | (g << 8) | (b << 16) | (a << 24);
    }
    static constexpr int Red(std::uint32_t p) { return static_cast<int>(p & 0xff); }
    static constexpr int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
    static constexpr int Blue(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
    static constexpr int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace henstorm
