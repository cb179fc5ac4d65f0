#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/PixelRect.h"
#include "platform/render/paint/Image32.h"

namespace henstorm {

/// Soft effects (shadows, glows, outlines) work on a shape's coverage alone: a one-channel mask is cut
/// from a picture, grown and blurred, then coloured back into a picture.
class ImageFilter {
public:
    /// Coverage in [0, 1] per pixel, row-major. A value type.
    struct Mask {
        int width = 0, height = 0;
        std::vector<float> alpha;
    };

    /// The alpha of `image` inside `rect` (which must lie inside the picture).
    static Mask MaskOf(const Image32& image, PixelRect rect);
    /// Grows the mask's shape by `radius` pixels, keeping an anti-aliased edge.
    static void Spread(Mask& mask, float radius);
    /// Softens the mask: three box passes each way, reaching about `radius` pixels. Outside is empty.
    static void Blur(Mask& mask, float radius);
    /// A picture of the mask filled with `color` (straight alpha; its alpha scales the mask).
    static Image32 Colorize(const Mask& mask, Color color);
};

}  // namespace henstorm
