#pragma once

#include "platform/base/Vector2.h"

namespace henstorm {

/// A point of the play field in the units of the 1080 × 1920 reference canvas, origin at the
/// bottom-left, as input files give presses: the same spot of the field at any window size. Double,
/// so a pixel turned into canvas units and back at the same screen size comes back exactly.
struct CanvasPoint {
    double x = 0;
    double y = 0;

    /// From screen pixels (origin at the top-left, as back-ends report) at the current `Screen` size.
    static CanvasPoint FromScreen(Vector2 pixels);
    /// To screen pixels (origin at the top-left) at the current `Screen` size.
    Vector2 ToScreen() const;
};

}  // namespace henstorm
