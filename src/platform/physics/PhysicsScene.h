#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics/FixtureGeometry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerOverlaps.h"

class b2Body;
class b2Fixture;
class b2World;

namespace henstorm {

class Collider2D;
class Transform;

/// The Box2D mirror of one world's colliders and bodies, owned by its `PhysicsWorld2D`. Keeps Box2D in
/// step with the transforms and component fields, steps it and records trigger overlap starts.
///
/// A collider rides its nearest enabled `Rigidbody2D` unless it is a trigger on a non-dynamic one. A
/// solid collider without one gets a kinematic body of its own that follows its transform (it pushes
/// dynamic bodies, is not pushed); a trigger without one has no Box2D body at all and only follows its
/// transform. Box2D simulates the bodies and their solid contacts; every overlap with a trigger is found
/// by `TriggerOverlaps`, which sees every collider's outline, so most of a level (bullets, chickens,
/// eggs) never enters the Box2D world. Main thread only.
class PhysicsScene {
public:
    /// Identifies one collider's outline; a collider disabled, destroyed or rebuilt since reads as gone.
    using ColliderId = TriggerOverlaps::Key;
    /// Two colliders whose overlap began, at least one a trigger.
    using TriggerPair = TriggerOverlaps::Begun;

    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    /// Component hooks: called from OnEnable / OnDisable and the rigidbody's velocity accessors.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    Vector2 VelocityOf(const Rigidbody2D& rigidbody) const;
    /// Applies the rigidbody's changed fields first, so a velocity set right after a type change holds.
    void SetVelocityOf(const Rigidbody2D& rigidbody, Vector2 velocity);

    /// Syncs, steps Box2D by `seconds` and writes moved rigidbodies back to their transforms.
    void Step(float seconds);
    /// The overlap starts recorded since the last call, valid until the next call (not during a step).
    const std::vector<TriggerPair>& TakeTriggerStarts();
    /// The collider if it still has that fixture, else nullptr.
    Collider2D* Resolve(ColliderId id) const;
    /// The collider containing the point with the lowest z (nearest the camera), or nullptr.
    Collider2D* ColliderAt(Vector2 worldPoint);
    /// Appends every collider that has an outline in the physics world (enabled and active).
    void CollectColliders(std::vector<const Collider2D*>& out) const;

private:
    class SolidContacts;
    struct Pose {
        Vector2 position;
        float rotation = 0;  // degrees
        bool operator==(const Pose&) const = default;
    };
    struct BodyRecord {
        b2Body* body = nullptr;            // nullptr: a free slot
        Transform* transform = nullptr;    // the transform it follows (and drives, for rigidbodies)
        Rigidbody2D* rigidbody = nullptr;  // nullptr: the own body of one collider
        Pose syncedTransform, syncedBody;  // the poses at which the two last agreed
        RigidbodyType2D type = RigidbodyType2D::Dynamic;  // the rigidbody fields last applied
        float gravityScale = 1;
        bool simulated = true;
        b2Transform outlinePose;  // where its colliders' outlines were last placed
        bool outlinesEnabled = true;
    };
    struct ColliderRecord {
        Collider2D* collider = nullptr;  // nullptr: a free slot
        b2Fixture* fixture = nullptr;    // nullptr: a trigger following its own transform, without a body
        std::uint32_t body = 0;          // 0 without a body
        std::uint32_t serial = 0;
        Rigidbody2D* rigidbody = nullptr;  // its nearest enabled rigidbody when attached
        bool onRigidbody = false;          // the fixture is on that rigidbody's body
        bool trigger = false;
        FixtureGeometry geometry;
        Pose synced;  // without a body: the transform's pose its outline was last placed at
        int layer = 0;  // its object's, as last applied
    };

    /// Applies changed component fields and scales, and teleports bodies whose transforms moved.
    void SyncFromTransforms();
    /// Places the outlines of colliders on Box2D bodies where their bodies are now.
    void SyncBodyOutlines();
    void Attach(Collider2D& collider, Rigidbody2D* rigidbody);
    void Detach(Collider2D& collider);
    void SyncCollider(std::uint32_t slot);
    FixtureGeometry GeometryOf(const ColliderRecord& record) const;
    std::uint32_t CreateBody(Transform& transform, Rigidbody2D* rigidbody);
    void DestroyBody(std::uint32_t slot);
    static Pose BodyPose(const b2Body& body);
    static Pose PoseOf(const Transform& transform);
    static b2Transform TransformOf(const Pose& pose);
    void ApplyRigidbodyFields(BodyRecord& record);
    void PushTransform(BodyRecord& record);
    void WriteBack();
    bool MayMeet(const b2Fixture& a, const b2Fixture& b) const;

    std::vector<BodyRecord> bodies_;  // slot 0 stays free: the "no record" of the components
    std::vector<std::uint32_t> freeBodies_;
    std::vector<ColliderRecord> colliders_;  // slot 0 likewise
    std::vector<std::uint32_t> freeColliders_;
    std::vector<Collider2D*> scratch_;
    std::vector<TriggerPair> begun_, taken_;
    std::uint32_t nextSerial_ = 1;
    std::unique_ptr<SolidContacts> solidContacts_;
    TriggerOverlaps overlaps_;
    std::unique_ptr<b2World> world_;  // last, so it goes first: its bodies are gone before the listener
};

}  // namespace henstorm
