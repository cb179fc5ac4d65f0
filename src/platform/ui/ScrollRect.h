#pragma once

#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace henstorm {

/// Scrolls a content rect inside a viewport rect, kept within bounds (the content never leaves a
/// gap inside the viewport). The input back-end drags it; after a drag it may coast on (`inertia`),
/// slowing by `decelerationRate` per second. Runs on unscaled time so menus scroll while paused.
/// Assumes no scaling between the content, the viewport and the canvas.
class ScrollRect : public Behaviour {
public:
    /// The moving rect, usually a child of the viewport.
    ComponentRef<RectTransform> content;
    /// The visible window; empty means this object's own RectTransform.
    ComponentRef<RectTransform> viewport;
    /// Axes the content may move along.
    bool horizontal = false;
    bool vertical = true;
    /// Whether released content coasts on.
    bool inertia = true;
    /// Fraction of the velocity kept after one second of coasting, in [0, 1].
    float decelerationRate = 0.135f;

    /// 0 at the bottom, 1 at the top. Content no taller than the viewport reads 0 or 1 by its place.
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    /// Moves the content; clamped to [0, 1]; no effect when the content fits the viewport.
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// 0 at the left, 1 at the right.
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    /// Moves the content; clamped to [0, 1]; no effect when the content fits the viewport.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }

    /// Content speed in canvas units per second.
    Vector2 velocity() const { return velocity_; }
    /// Ends any coasting at once.
    void StopMovement() { velocity_ = {}; }

    /// Drag API for the input back-end: a press began on the scroll view.
    void BeginDrag();
    /// The pointer moved by `delta` canvas units since the last call.
    void Drag(Vector2 delta);
    /// The press ended: the content coasts when `inertia` is on, else it stops.
    void EndDrag();
    /// True between `BeginDrag` and `EndDrag`.
    bool dragging() const { return dragging_; }

    /// Follows the drag speed, or coasts and slows down (unscaled time).
    void LateUpdate() override;
    /// Ends a drag and any coasting.
    void OnDisable() override;

private:
    struct AxisSpan {
        float offset;  // how far the content's lower edge lies below the viewport's
        float range;   // how far it can lie: content size minus viewport size
    };
    RectTransform* viewportRect() const;
    bool Span(int axis, AxisSpan& span) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    /// Moves the content by `delta` on the enabled axes, stopping at the bounds; returns the axes
    /// (bit 0 x, bit 1 y) that were stopped.
    int MoveContent(Vector2 delta);

    Vector2 velocity_;
    Vector2 dragSinceLastFrame_;
    bool dragging_ = false;
};

}  // namespace henstorm
