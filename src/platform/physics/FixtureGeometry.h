#pragma once

#include "platform/base/Vector2.h"
#include "platform/physics/ColliderShape.h"

class b2Shape;

namespace henstorm {

/// Everything a fixture's outline is built from, kept per fixture so that a change (a field, the scale,
/// a child moved on its body) is found by comparing with the current values. Physics internals only.
struct FixtureGeometry {
    ColliderShape shape;
    Vector2 offset;       // the collider's offset, local units
    Vector2 scale{1, 1};  // lossy scale of the collider's transform
    Vector2 position;     // the collider transform's origin in its body's frame, world units
    float rotation = 0;   // the collider transform's rotation in its body's frame, degrees
    bool operator==(const FixtureGeometry&) const = default;

    /// Writes the scaled, placed outline into `target`: a b2CircleShape for circles, a b2PolygonShape
    /// for boxes. Zero, negative-sized or non-finite values give a tiny outline instead of a broken one.
    void WriteTo(b2Shape& target) const;
};

}  // namespace henstorm
