/*
 * Computes a UI object's rect by placing it in the rect of the nearest ancestor that has a
 * `RectTransform`. That rect is found the same way, so a call recurses up to the topmost one,
 * which takes its canvas's rect. Nothing is cached: a changed anchor or offset shows at the next
 * call, and each call walks the whole chain.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"

namespace henstorm {

RectTransform* RectTransform::parentRectTransform() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<RectTransform>()) return found;
    return nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRectTransform();
    if (!parent) {
        if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return canvas->rect();
        // In an empty rect the anchors have no effect; offset, pivot and `sizeDelta` alone decide.
        return RectIn(Rect{});
    }
    return RectIn(parent->rect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 lower{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 upper{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const Vector2 span = upper - lower;
    const Vector2 size = span + sizeDelta;
    // In a 1000x500 parent at the origin, with default anchors, pivot and size and an offset of
    // (10, 0), the pivot lands on (510, 250) and the corner on (460, 200).
    const Vector2 pivotPoint{lower.x + span.x * pivot.x + anchoredPosition.x,
                             lower.y + span.y * pivot.y + anchoredPosition.y};
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

HENSTORM_REGISTER_COMPONENT(RectTransform, [](ComponentDeclaration<RectTransform>& d) {
    d.Field("anchorMin", &RectTransform::anchorMin);
    d.Field("anchorMax", &RectTransform::anchorMax);
    d.Field("pivot", &RectTransform::pivot);
    d.Field("anchoredPosition", &RectTransform::anchoredPosition);
    d.Field("sizeDelta", &RectTransform::sizeDelta);
});

}  // namespace henstorm
