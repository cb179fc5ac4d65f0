#pragma once

#include <memory>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/engine/EngineModule.h"

namespace henstorm {

class Collider2D;
class PhysicsScene;
class World;

/// The world's 2D physics: a Box2D world (gravity 0, -9.81) holding the enabled colliders and
/// rigidbodies. Each fixed step it teleports bodies whose transforms moved, steps Box2D, writes moving
/// rigidbodies back to their transforms, then calls `OnTriggerEnter2D(other)` on every enabled
/// behaviour of both objects of each overlap that began (one side a trigger). A side that was
/// deactivated, destroyed (or asked to be) or had its collider switched off by an earlier call gets
/// nothing, and nor does its partner. One per world, owned by it; main thread only.
class PhysicsWorld2D final : public EngineModule {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    /// The world's physics module, added on first use. Add it early (before other modules run
    /// their hooks) if objects may first get colliders from inside another module's hook.
    static PhysicsWorld2D& Of(World& world);

    /// The enabled collider under a world point; with several, the one with the lowest transform z
    /// (nearest the camera). Sees transform and field changes made since the last step. nullptr if none.
    Collider2D* OverlapPoint(Vector2 worldPoint);
    /// Appends every enabled collider active in the hierarchy (the debug overlay draws them). Read-only.
    void CollectColliders(std::vector<const Collider2D*>& out) const;

    void FixedStep(World& world, float fixedDeltaTime) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    PhysicsScene& scene() { return *scene_; }

    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace henstorm
