/*
 * Creates pictures and reads them back in forms other code needs: straight-alpha bytes for export
 * and a count of sufficiently opaque pixels. Both readers walk the stored pixels, not the size, so
 * a released picture yields no bytes and a count of 0.
 */
#include "platform/render/paint/Image32.h"

#include <algorithm>

namespace henstorm {

Image32::Image32(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0u) {}

std::vector<std::uint8_t> Image32::StraightRgba() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (std::uint32_t p : pixels_) {
        int a = Alpha(p);
        // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // Alpha 0 must skip the division, and the cap handles a channel larger than its alpha.
        auto undo = [a](int v) {
            return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255, (v * 255 + a / 2) / a));
        };
        bytes.push_back(undo(Red(p)));
        bytes.push_back(undo(Green(p)));
        bytes.push_back(undo(Blue(p)));
        bytes.push_back(static_cast<std::uint8_t>(a));
    }
    return bytes;
}

int Image32::CountAlphaAtLeast(int minAlpha) const {
    return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(),
                                          [minAlpha](std::uint32_t p) { return Alpha(p) >= minAlpha; }));
}

}  // namespace henstorm
