#pragma once

#include "platform/base/Affine2.h"
#include "platform/base/PixelRect.h"
#include "platform/ui/Rect.h"

namespace henstorm {

class GameObject;

/// One UI object as laid out for a frame by `UiLayout`. Valid until the next layout.
struct UiNode {
    GameObject* object = nullptr;
    /// Its rect in canvas units (canvas space, y up), before its own scale and rotation.
    Rect rect;
    /// Canvas space to output pixels (origin top-left, y down), with every scale and rotation of the
    /// object and its ancestors about their pivots.
    Affine2 toOutput;
    /// Output pixels its drawing is cut to: the letterbox, narrowed by enclosing scroll views.
    PixelRect clip;
    /// Output pixels per canvas unit of its canvas, before any transform scale (text renders at this).
    float canvasScale = 1;

    /// True when the output pixel lies inside the transformed rect and the clip.
    bool Contains(Vector2 outputPixel) const;
};

}  // namespace henstorm
