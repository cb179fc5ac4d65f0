#pragma once

#include <array>

#include "platform/base/Vector2.h"

namespace henstorm {

/// The visible part of a radially filled image: a fan around the image's centre in the image's unit
/// square (u right, v up, both 0..1), sweeping `amount` of a full turn from the middle of one edge, so
/// the cut edge turns at an even rate as the amount grows (like a clock hand, whatever the image's
/// aspect: angles are taken in the unit square). At every eighth the visible share of the area equals
/// the amount. Used by the renderer and cheap enough per frame (no allocation).
struct RadialFill {
    /// The fan: `points[0]` is the centre, the rest run along the edge in sweep order.
    std::array<Vector2, 7> points{};
    int count = 0;

    /// `origin`: the edge the sweep starts from, 0 bottom, 1 right, 2 top, 3 left (other values wrap);
    /// `clockwise` as seen on screen. `amount` is clamped to [0, 1]; 0 gives no points.
    static RadialFill Make(float amount, int origin, bool clockwise);
};

}  // namespace henstorm
