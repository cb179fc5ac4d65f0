#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

class PhysicsScene;

/// How a body moves: by forces and gravity, only by its velocity, or not at all.
enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };

/// A Box2D body for its object and for the colliders on it and its children that have no nearer body.
/// While enabled, each physics step writes a moving body's pose back to the transform, and moving the
/// transform teleports the body. The fields are read at each physics step, so changing them needs no
/// call.
class Rigidbody2D final : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Multiplies the world's gravity for this body (dynamic bodies only).
    float gravityScale = 1;
    /// A body that is not simulated neither moves nor touches anything, its colliders included.
    bool simulated = true;

    /// Linear velocity, world units per second. Kept while disabled; static bodies have none.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    Vector2 velocity_;               // the velocity while there is no body
    PhysicsScene* scene_ = nullptr;  // set while enabled
    std::uint32_t slot_ = 0;         // the physics scene's body record; 0 while it has none
};

}  // namespace henstorm
