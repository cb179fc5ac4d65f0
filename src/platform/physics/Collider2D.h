#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/ColliderShape.h"

namespace henstorm {

class PhysicsScene;

/// Base of the 2D colliders: an outline in the physics world while enabled and active in the hierarchy.
/// It rides the nearest enabled `Rigidbody2D` on its object or a parent; without one it follows its
/// transform. The fields are read at each physics step (and by `PhysicsWorld2D::OverlapPoint`), so
/// changing them needs no call; the outline scales with the transform's lossy scale.
class Collider2D : public Behaviour {
public:
    /// A trigger reports overlap starts (`OnTriggerEnter2D`) and never pushes or is pushed.
    bool isTrigger = false;
    /// Centre of the outline relative to the transform, local units.
    Vector2 offset;

    /// The outline before scale and offset.
    virtual ColliderShape shape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D() = default;

private:
    friend class PhysicsScene;
    PhysicsScene* scene_ = nullptr;  // set while enabled
    std::uint32_t slot_ = 0;         // the physics scene's record; 0 while it has none
};

}  // namespace henstorm
