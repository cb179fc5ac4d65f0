#pragma once

#include "platform/base/Vector2.h"

namespace henstorm {

/// Where the 9:16 play field sits in an output (a window's drawable or an off-screen picture): the
/// largest centred 9:16 block of whole pixels, with black bars beside or above and below it. The
/// back-ends make the block the `Screen`, so the camera and the canvases see a phone-shaped screen.
/// Output pixels have their origin at the top-left.
struct Letterbox {
    /// The block's top-left corner and size in output pixels.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    /// The block for an output of this size (sides below 1 count as 1).
    static Letterbox Fit(int outputWidth, int outputHeight);

    /// An output pixel to a screen pixel (origin at the block's top-left, as input back-ends report).
    constexpr Vector2 OutputToScreen(Vector2 output) const {
        return {output.x - static_cast<float>(x), output.y - static_cast<float>(y)};
    }
    /// A screen point with the origin at the BOTTOM-left (as `Camera` and `Input` use) to an output pixel.
    constexpr Vector2 ScreenToOutput(Vector2 screen) const {
        return {screen.x + static_cast<float>(x), static_cast<float>(y + height) - screen.y};
    }
    constexpr bool operator==(const Letterbox&) const = default;
};

}  // namespace henstorm
