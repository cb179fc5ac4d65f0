#pragma once

#include "platform/engine/Color.h"
#include "platform/render/paint/Image32.h"

namespace henstorm {

/// Whole-picture operations for soft effects (shadows, glows, outlines). Pictures are premultiplied.
class ImageFilter {
public:
    /// A block of pixels: top-left corner and size.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// The smallest block holding every pixel that is not fully transparent; empty when there is none.
    static Rect VisibleBounds(const Image32& image);
    /// A copy of the part of `image` inside `rect` (clipped to the picture).
    static Image32 Crop(const Image32& image, Rect rect);
    /// Softens in place: three box passes each way, reaching about `radius` pixels. Outside is transparent.
    static void Blur(Image32& image, float radius);
    /// A white mask of the picture's shape grown by `radius` pixels (anti-aliased edge).
    static Image32 Spread(const Image32& image, float radius);
    /// Recolours every pixel to `color`, keeping the shape: new alpha = old alpha x color alpha.
    static void Tint(Image32& image, Color color);
};

}  // namespace henstorm
