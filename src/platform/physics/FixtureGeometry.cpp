/*
 * Places a collider's outline in its body's frame as a Box2D shape: the offset is scaled, then
 * turned, then added to the position, and the target must already be of the shape type that the
 * kind calls for.
 */
#include "platform/physics/FixtureGeometry.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace henstorm {
namespace {

// Box2D asserts on shapes without area; this keeps a degenerate collider harmless and near-invisible.
constexpr float kMinExtent = 0.001f;

// A negative scale mirrors the outline but its size stays positive: 2 * -1.5 * 0.5 gives 1.5.
float Extent(float value) {
    return std::isfinite(value) ? std::max(std::abs(value), kMinExtent) : kMinExtent;
}
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void FixtureGeometry::WriteTo(b2Shape& target) const {
    const float radians = Finite(rotation) * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 scaledOffset{Finite(offset.x * scale.x), Finite(offset.y * scale.y)};
    const b2Vec2 center(Finite(position.x) + scaledOffset.x * c - scaledOffset.y * s,
                        Finite(position.y) + scaledOffset.x * s + scaledOffset.y * c);
    if (shape.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(target);
        circle.m_p = center;
        // A circle cannot stretch, so the larger scale counts: radius 0.5 at scale (2, -3) gives
        // 1.5.
        circle.m_radius = Extent(shape.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    } else {
        auto& box = static_cast<b2PolygonShape&>(target);
        box.SetAsBox(Extent(shape.size.x * scale.x * 0.5f), Extent(shape.size.y * scale.y * 0.5f), center,
                     radians);
    }
}

}  // namespace henstorm
