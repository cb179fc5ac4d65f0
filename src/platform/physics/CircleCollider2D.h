#pragma once

#include "platform/physics/Collider2D.h"

namespace henstorm {

/// A circle collider. The radius scales with the larger of the transform's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    /// Local units.
    float radius = 0.5f;

    ColliderShape shape() const override;
};

}  // namespace henstorm
