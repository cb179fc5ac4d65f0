#pragma once

#include "platform/base/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace henstorm {

/// The layout of a UI object inside its parent's rect, beside the object's `Transform`. The rect
/// position comes from here alone; the Transform's local scale and z rotation apply about the pivot
/// when drawn, and its local position is not used by UI layout. Values in canvas units.
class RectTransform final : public Component {
public:
    /// Lower-left and upper-right anchors, as fractions of the parent rect.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point the rect is placed, scaled and rotated by, as a fraction of its own size.
    Vector2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor reference point (the anchors blended by the pivot).
    Vector2 anchoredPosition;
    /// Size minus the anchors' span: the full size when both anchors coincide.
    Vector2 sizeDelta{100, 100};

    /// The rect in canvas space (origin at the canvas's lower-left corner), from the parent's rect.
    /// On the object of a root `Canvas` it is the whole canvas.
    Rect rect() const;
    /// The rect this one would have inside `parent`.
    Rect RectIn(const Rect& parent) const;
    /// The nearest ancestor's RectTransform, or nullptr.
    RectTransform* parentRectTransform() const;
};

}  // namespace henstorm
