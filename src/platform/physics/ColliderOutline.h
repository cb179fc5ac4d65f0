#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Shape;

namespace henstorm {

/// A collider's outline as the overlap finder tests it: a circle, or a box (a convex polygon of four
/// corners) with Box2D's polygon skin. Made from the Box2D shape a collider builds, so both agree on
/// where it is; tested as Box2D tests sensors (`b2TestOverlap`), with closed forms where they exist.
struct ColliderOutline {
    static constexpr int kMaxCorners = 4;

    int corners = 0;  // 0: a circle
    b2Vec2 center;    // circles
    float radius = 0; // the circle's radius, or a polygon's skin
    b2Vec2 vertices[kMaxCorners];
    b2Vec2 normals[kMaxCorners];
    b2AABB bounds;    // tight, skin included
    bool box = false;   // a rectangle: `halfExtents` along `normals[0]` and `normals[1]` from `center`
    b2Vec2 halfExtents;

    /// The outline of a circle or a polygon of at most four corners in its body's frame. Other shapes
    /// give an empty circle at the origin.
    static ColliderOutline Of(const b2Shape& shape);
    /// This outline moved by `pose` (from its body's frame into the world).
    ColliderOutline Placed(const b2Transform& pose) const;
    /// Whether the point is inside the outline's core (as Box2D's `TestPoint`: the skin does not count).
    bool Contains(b2Vec2 point) const;
};

/// Whether two placed outlines touch: closer than Box2D's overlap tolerance, skins included.
bool Overlap(const ColliderOutline& a, const ColliderOutline& b);
/// The same, two boxes tested corner by corner even where their extents tell (what `Overlap` must agree with).
bool OverlapByCorners(const ColliderOutline& a, const ColliderOutline& b);

}  // namespace henstorm
