/*
 * Scrolls by changing the content's `anchoredPosition`, and lets it coast after a drag. `Span`
 * measures an axis as an offset and a range, and both the normalized positions and `MoveContent`
 * work from that pair. During a drag, `Drag` moves the content at once and sums the deltas, which
 * `LateUpdate` turns into a velocity. After `EndDrag`, `LateUpdate` spends that velocity through
 * the same `MoveContent`, so coasting obeys the same bounds.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
// Below this speed (canvas units per second) coasting stops.
constexpr float kRestSpeed = 1.0f;
// How quickly the drag velocity follows the pointer (per second).
constexpr float kVelocityFollow = 10.0f;
}  // namespace

RectTransform* ScrollRect::viewportRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Span(int axis, AxisSpan& span) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewportRect();
    if (!c || !v) return false;
    const Rect contentRect = c->rect();
    const Rect viewRect = v->rect();
    // Content at y -300 and 800 high, in a viewport at y 0 and 500 high, gives offset 300 and
    // range 300: the top edges meet, which reads as position 1.
    span.offset = AxisOf(viewRect, axis) - AxisOf(contentRect, axis);
    span.range = Extent(contentRect, axis) - Extent(viewRect, axis);
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    AxisSpan span{};
    if (!Span(axis, span)) return 0;
    // Content that fits has no range to divide by, so its place picks one of the two ends.
    if (span.range <= 0) return span.offset > 0 ? 1.0f : 0.0f;
    return span.offset / span.range;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    AxisSpan span{};
    if (!Span(axis, span) || span.range <= 0) return;
    const float target = std::clamp(position, 0.0f, 1.0f) * span.range;
    // A larger offset means the content sits lower, so it moves down by the difference.
    AxisOf(content.Get()->anchoredPosition, axis) -= target - span.offset;
}

int ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return 0;
    int stopped = 0;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        AxisSpan span{};
        if (!enabled[axis] || !Span(axis, span) || span.range <= 0) continue;
        // Moving the content up shrinks its offset: at offset 100, a delta of 30 wants 70.
        const float wanted = span.offset - AxisOf(delta, axis);
        const float allowed = std::clamp(wanted, 0.0f, span.range);
        if (allowed != wanted) stopped |= 1 << axis;
        AxisOf(c->anchoredPosition, axis) -= allowed - span.offset;
    }
    return stopped;
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    dragSinceLastFrame_ = {};
}

void ScrollRect::Drag(Vector2 delta) {
    if (!dragging_) return;
    MoveContent(delta);
    dragSinceLastFrame_ += delta;
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // The drag branch divides by `dt`.
    if (dt <= 0) return;
    if (dragging_) {
        const Vector2 pointerVelocity = dragSinceLastFrame_ / dt;
        // A frame of 0.02 s closes 20% of the gap to the pointer's speed; the cap at 1 keeps a
        // long frame from overshooting. A pointer held still feeds in zeros, so the speed fades
        // before release.
        velocity_ = Vector2::Lerp(velocity_, pointerVelocity, std::min(dt * kVelocityFollow, 1.0f));
        dragSinceLastFrame_ = {};
        return;
    }
    if (!inertia || velocity_ == Vector2{}) return;
    const int stopped = MoveContent(velocity_ * dt);
    // Only the axis that hit a bound loses its speed; the other coasts on.
    if (stopped & 1) velocity_.x = 0;
    if (stopped & 2) velocity_.y = 0;
    // Raising the rate to the power `dt` makes slowing independent of frame rate: two frames of
    // 0.5 s keep the same share as one of 1 s.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
}

void ScrollRect::OnDisable() {
    // `Drag` calls still arriving from this press are ignored until the next `BeginDrag`.
    dragging_ = false;
    velocity_ = {};
}

HENSTORM_REGISTER_COMPONENT(ScrollRect, [](ComponentDeclaration<ScrollRect>& d) {
    d.Field("content", &ScrollRect::content);
    d.Field("viewport", &ScrollRect::viewport);
    d.Field("horizontal", &ScrollRect::horizontal);
    d.Field("vertical", &ScrollRect::vertical);
    d.Field("inertia", &ScrollRect::inertia);
    d.Field("decelerationRate", &ScrollRect::decelerationRate);
});

}  // namespace henstorm
