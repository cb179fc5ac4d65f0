#pragma once

#include "platform/physics/Collider2D.h"

namespace henstorm {

/// A rectangle collider, turned with its transform.
class BoxCollider2D final : public Collider2D {
public:
    /// Full width and height, local units.
    Vector2 size{1, 1};

    ColliderShape shape() const override;
};

}  // namespace henstorm
