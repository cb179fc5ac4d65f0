#pragma once

#include <algorithm>

namespace henstorm {

/// A block of pixels: top-left corner and size. Empty when either size is 0.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The smallest block holding both.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    /// This block grown by `margin` on every side and clipped to a `w` x `h` picture.
    constexpr PixelRect Grown(int margin, int w, int h) const {
        int x0 = std::max(0, x - margin), y0 = std::max(0, y - margin);
        int x1 = std::min(w, x + width + margin), y1 = std::min(h, y + height + margin);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

}  // namespace henstorm
