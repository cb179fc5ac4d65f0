/*
 * Keeps two pictures of the same colliders: fixtures in a Box2D world for solid contacts, and
 * outlines in `overlaps_` for triggers and point queries. Records sit in vectors that reuse freed
 * slots; components and fixtures hold slot numbers, with 0 for none. A step pushes changed fields
 * and transforms into Box2D, runs it, writes moved rigidbodies back, places the outlines where the
 * bodies ended and then looks for new overlaps. Remembered poses tell which side moved, so that
 * neither echoes the other's change.
 */
#include "platform/physics/PhysicsScene.h"

#include <box2d/box2d.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace henstorm {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Hands out the slot freed last, or grows the vector. Growing may move the records, so a reference
// into the vector must be taken after this call, as `Attach` and `CreateBody` do.
template <class Record>
std::uint32_t TakeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& freeSlots) {
    if (freeSlots.empty()) {
        records.emplace_back();
        return static_cast<std::uint32_t>(records.size() - 1);
    }
    std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

b2BodyType Box2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// Starts at the collider's own object; a switched-off rigidbody is passed over and the search goes
// on above it.
Rigidbody2D* NearestEnabledRigidbody(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto* rigidbody = t->gameObject().GetComponent<Rigidbody2D>();
            rigidbody && rigidbody->isActiveAndEnabled())
            return rigidbody;
    return nullptr;
}

// A trigger on a body that is not dynamic would never meet other non-dynamic bodies, so it gets its own.
bool RidesRigidbody(const Rigidbody2D* rigidbody, bool trigger) {
    return rigidbody && (!trigger || rigidbody->bodyType == RigidbodyType2D::Dynamic);
}

// The collider slot a fixture carries (Box2D 2.4 reads user data through a non-const call only).
std::uint32_t SlotOf(const b2Fixture& fixture) {
    return static_cast<std::uint32_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// A geometry's Box2D shape, in storage that lives as long as this.
struct ShapeStorage {
    b2CircleShape circle;
    b2PolygonShape box;

    const b2Shape& Write(const FixtureGeometry& geometry) {
        b2Shape& shape = geometry.shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                            : static_cast<b2Shape&>(box);
        geometry.WriteTo(shape);
        return shape;
    }
};

}  // namespace

// Keeps Box2D to solid contacts (triggers meet in `TriggerOverlaps`), and keeps apart colliders of one
// object or one rigidbody.
class PhysicsScene::SolidContacts final : public b2ContactFilter {
public:
    explicit SolidContacts(const PhysicsScene& scene) : scene_(scene) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && scene_.MayMeet(*a, *b);
    }

private:
    const PhysicsScene& scene_;
};

// Two colliders without a rigidbody both hold null, which does not count as sharing one; the last
// test then tells whether they sit on one object.
bool PhysicsScene::MayMeet(const b2Fixture& a, const b2Fixture& b) const {
    const ColliderRecord& ra = colliders_[SlotOf(a)];
    const ColliderRecord& rb = colliders_[SlotOf(b)];
    if (ra.rigidbody && ra.rigidbody == rb.rigidbody) return false;
    if (!Layers::Meet(ra.layer, rb.layer)) return false;
    return &ra.collider->gameObject() != &rb.collider->gameObject();
}

// The first element of each vector is slot 0, which `TakeSlot` thus never hands out. The filter's
// constructor only stores its reference to the scene, which is still being built.
PhysicsScene::PhysicsScene()
    : bodies_(1),
      colliders_(1),
      solidContacts_(std::make_unique<SolidContacts>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    world_->SetContactFilter(solidContacts_.get());
    // Most bodies teleport with their transforms, so sweeping them for time of impact buys nothing.
    world_->SetContinuousPhysics(false);
}

// Defined here, where `SolidContacts` and `b2World` are complete types, as the unique pointers
// need.
PhysicsScene::~PhysicsScene() = default;

// --- colliders -------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider2D& collider) { Attach(collider, NearestEnabledRigidbody(collider)); }

void PhysicsScene::RemoveCollider(Collider2D& collider) { Detach(collider); }

void PhysicsScene::Attach(Collider2D& collider, Rigidbody2D* rigidbody) {
    const std::uint32_t slot = TakeSlot(colliders_, freeColliders_);
    const bool trigger = collider.isTrigger;
    const bool onRigidbody = RidesRigidbody(rigidbody, trigger);
    // The choice is the rigidbody's body, none for a trigger, or an own body for a solid collider.
    // A trigger under a kinematic rigidbody gets slot 0 but still remembers that rigidbody, whose
    // `simulated` switches its outline. A rigidbody to ride must already have its body, since its
    // slot is read.
    const std::uint32_t body = onRigidbody ? rigidbody->slot_
                               : trigger   ? 0
                                           : CreateBody(collider.transform(), nullptr);
    ColliderRecord& record = colliders_[slot];
    record = {&collider, nullptr, body, nextSerial_, rigidbody, onRigidbody, trigger, {}, PoseOf(collider.transform())};
    record.layer = collider.gameObject().layer();
    // Serials skip 0, the value in an empty record.
    nextSerial_ = nextSerial_ == UINT32_MAX ? 1 : nextSerial_ + 1;
    record.geometry = GeometryOf(record);

    ShapeStorage storage;
    const b2Shape& shape = storage.Write(record.geometry);
    TriggerOverlaps::Definition definition{&shape, TransformOf(record.synced),
                                           {&collider.gameObject(), rigidbody}, trigger,
                                           !rigidbody || rigidbody->simulated};
    definition.layer = record.layer;
    if (body != 0) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = trigger;
        def.density = 1;
        // The way back from a fixture to its record, for the contact filter and
        // `SyncBodyOutlines`.
        def.userData.pointer = slot;
        b2Body& b2body = *bodies_[body].body;
        record.fixture = b2body.CreateFixture(&def);
        b2body.SetAwake(true);  // a sleeping body would not look for the new fixture's contacts
        // The geometry is in the body's frame here, so the outline takes the body's pose; without
        // a body it is in the collider's own frame and keeps the transform's pose.
        definition.pose = b2body.GetTransform();
        definition.enabled = b2body.IsEnabled();
    }
    overlaps_.Add({slot, record.serial}, definition);
    collider.slot_ = slot;
}

void PhysicsScene::Detach(Collider2D& collider) {
    const std::uint32_t slot = collider.slot_;
    // A second call does nothing: `RemoveRigidbody` may already have detached a collider whose own
    // removal follows.
    if (slot == 0) return;
    overlaps_.Remove(slot);
    ColliderRecord& record = colliders_[slot];
    if (record.onRigidbody)
        bodies_[record.body].body->DestroyFixture(record.fixture);
    else if (record.body != 0)
        DestroyBody(record.body);
    // Clears the collider and the serial, so ids given out for it no longer resolve.
    record = {};
    freeColliders_.push_back(slot);
    collider.slot_ = 0;
}

FixtureGeometry PhysicsScene::GeometryOf(const ColliderRecord& record) const {
    const Collider2D& collider = *record.collider;
    const Transform& own = collider.transform();
    // A collider with its own body, or with none, is its own carrier and keeps a zero position and
    // rotation.
    const Transform& carrier = record.body != 0 ? *bodies_[record.body].transform : own;
    const Vector3 scale = own.lossyScale();
    FixtureGeometry geometry{collider.shape(), collider.offset, {scale.x, scale.y}, {}, 0};
    if (&own != &carrier) {
        // A child collider on its parent's body: place it in the body's frame.
        const Vector3 d = own.position() - carrier.position();
        // The world distance is turned back by the carrier's angle. With the carrier at (1, 0)
        // turned 90 degrees and the collider at (1, 2), d is (0, 2), c is 0 and s is -1, which
        // gives (2, 0). It is not divided by the carrier's scale, as Box2D bodies have none.
        const float radians = -carrier.rotationZ() * kRadiansPerDegree;
        const float c = std::cos(radians), s = std::sin(radians);
        geometry.position = {d.x * c - d.y * s, d.x * s + d.y * c};
        geometry.rotation = own.rotationZ() - carrier.rotationZ();
    }
    return geometry;
}

void PhysicsScene::SyncCollider(std::uint32_t slot) {
    ColliderRecord& record = colliders_[slot];
    Collider2D& collider = *record.collider;
    // These decide the body and the Box2D shape type, so a change rebuilds the collider. `Attach`
    // takes back the slot that `Detach` just freed, and the new serial makes older ids read as
    // gone.
    if (collider.isTrigger != record.trigger || collider.shape().kind != record.geometry.shape.kind ||
        RidesRigidbody(record.rigidbody, collider.isTrigger) != record.onRigidbody) {
        Rigidbody2D* rigidbody = record.rigidbody;
        Detach(collider);
        Attach(collider, rigidbody);
        return;
    }
    if (const int layer = collider.gameObject().layer(); layer != record.layer) {
        record.layer = layer;
        overlaps_.SetLayer(slot, layer);
        // Has Box2D put the fixture's contacts through the filter again, which reads the layer
        // stored above.
        if (record.fixture) record.fixture->Refilter();
    }
    // `SyncBodyOutlines` reaches outlines only through fixtures, so one without a fixture is
    // switched and placed here.
    if (!record.fixture) {
        overlaps_.SetEnabled(slot, !record.rigidbody || record.rigidbody->simulated);
        const Pose now = PoseOf(collider.transform());
        if (now != record.synced) {
            // Most colliders only slide: their rotation's sine and cosine are the ones placed last. Compared
            // by bits, as -0 and 0 have sines of different signs.
            b2Transform pose = overlaps_.pose(slot);
            pose.p.Set(now.position.x, now.position.y);
            if (std::bit_cast<std::uint32_t>(now.rotation) != std::bit_cast<std::uint32_t>(record.synced.rotation))
                pose.q.Set(now.rotation * kRadiansPerDegree);
            record.synced = now;
            overlaps_.Place(slot, pose);
        }
    }
    // A changed kind was rebuilt above, so writing into the fixture's existing shape below casts
    // to the right type.
    FixtureGeometry geometry = GeometryOf(record);
    if (geometry == record.geometry) return;
    record.geometry = geometry;
    ShapeStorage storage;
    const b2Shape& shape = storage.Write(geometry);
    overlaps_.Reshape(slot, shape);
    if (!record.fixture) return;
    // Reshaping in place keeps the fixture's contacts, so a scale pulse does not restart them.
    geometry.WriteTo(*record.fixture->GetShape());
    b2Body& body = *record.fixture->GetBody();
    // Box2D worked out the mass from the old shape. At density 1 a dynamic 1 by 1 box has mass 1;
    // grown to 2 by 2 it needs 4.
    body.ResetMassData();
    body.SetTransform(body.GetPosition(), body.GetAngle());  // refreshes the broad phase
    body.SetAwake(true);
}

// --- bodies ----------------------------------------------------------------------------------

std::uint32_t PhysicsScene::CreateBody(Transform& transform, Rigidbody2D* rigidbody) {
    const std::uint32_t slot = TakeSlot(bodies_, freeBodies_);
    const Pose pose = PoseOf(transform);
    b2BodyDef def;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.rotation * kRadiansPerDegree;
    if (rigidbody) {
        def.type = Box2DType(rigidbody->bodyType);
        def.gravityScale = rigidbody->gravityScale;
        def.linearVelocity.Set(rigidbody->velocity_.x, rigidbody->velocity_.y);
        def.enabled = rigidbody->simulated;
        // A resting body would miss the solid bodies that move onto it: Box2D skips contacts whose
        // bodies are all asleep or static.
        def.allowSleep = false;
    } else {
        // Its velocity stays zero, so it moves only when `PushTransform` teleports it, and without
        // a rigidbody `WriteBack` leaves its transform alone.
        def.type = b2_kinematicBody;
        def.gravityScale = 0;
        def.fixedRotation = true;
    }
    b2Body* body = world_->CreateBody(&def);
    BodyRecord& record = bodies_[slot];
    // `syncedBody` is read back from Box2D because turning degrees into radians and back can
    // round, and `WriteBack` compares exactly. Outlines are attached at the body's current pose,
    // so `outlinePose` starts there.
    record = {.body = body,
              .transform = &transform,
              .rigidbody = rigidbody,
              .syncedTransform = pose,
              .syncedBody = BodyPose(*body),
              .outlinePose = body->GetTransform()};
    if (rigidbody) {
        record.type = rigidbody->bodyType;
        record.gravityScale = rigidbody->gravityScale;
        record.simulated = rigidbody->simulated;
        record.outlinesEnabled = rigidbody->simulated;
    }
    return slot;
}

PhysicsScene::Pose PhysicsScene::BodyPose(const b2Body& body) {
    return {{body.GetPosition().x, body.GetPosition().y}, body.GetAngle() / kRadiansPerDegree};
}

PhysicsScene::Pose PhysicsScene::PoseOf(const Transform& transform) {
    const Vector3 position = transform.position();
    return {{position.x, position.y}, transform.rotationZ()};
}

b2Transform PhysicsScene::TransformOf(const Pose& pose) {
    return b2Transform({pose.position.x, pose.position.y}, b2Rot(pose.rotation * kRadiansPerDegree));
}

void PhysicsScene::DestroyBody(std::uint32_t slot) {
    world_->DestroyBody(bodies_[slot].body);
    bodies_[slot] = {};
    freeBodies_.push_back(slot);
}

void PhysicsScene::AddRigidbody(Rigidbody2D& rigidbody) {
    rigidbody.slot_ = CreateBody(rigidbody.transform(), &rigidbody);
    // Colliders below that now have this as their nearest rigidbody move onto it.
    scratch_.clear();
    rigidbody.gameObject().GetComponentsInChildren(scratch_);
    for (Collider2D* collider : scratch_) {
        // Colliders not yet attached are left to their own `AddCollider`; those under a nearer
        // enabled rigidbody stay with it.
        if (collider->slot_ == 0 || NearestEnabledRigidbody(*collider) != &rigidbody) continue;
        Detach(*collider);
        Attach(*collider, &rigidbody);
    }
}

void PhysicsScene::RemoveRigidbody(Rigidbody2D& rigidbody) {
    scratch_.clear();
    // Searches the records, not the children: this also finds triggers without a fixture on the
    // body and colliders moved to another parent since.
    for (const ColliderRecord& record : colliders_)
        if (record.collider && record.rigidbody == &rigidbody) scratch_.push_back(record.collider);
    // The fixtures must go before the body, since destroying a body frees its fixtures and would
    // leave the records with dead pointers.
    for (Collider2D* collider : scratch_) Detach(*collider);
    DestroyBody(rigidbody.slot_);
    // The rigidbody has to read as not enabled by now, or the search below would find it again,
    // with slot 0.
    rigidbody.slot_ = 0;
    // Colliders on objects being switched off get their own OnDisable next; the rest find a new carrier.
    for (Collider2D* collider : scratch_)
        if (collider->gameObject().activeInHierarchy()) Attach(*collider, NearestEnabledRigidbody(*collider));
}

void PhysicsScene::ApplyRigidbodyFields(BodyRecord& record) {
    const Rigidbody2D& rigidbody = *record.rigidbody;
    if (rigidbody.bodyType == record.type && rigidbody.gravityScale == record.gravityScale &&
        rigidbody.simulated == record.simulated)
        return;
    record.type = rigidbody.bodyType;
    record.gravityScale = rigidbody.gravityScale;
    record.simulated = rigidbody.simulated;
    record.body->SetType(Box2DType(record.type));
    record.body->SetGravityScale(record.gravityScale);
    // Only Box2D is switched here; `SyncBodyOutlines` sees the difference from `outlinesEnabled`
    // and switches the outlines.
    record.body->SetEnabled(record.simulated);
    record.body->SetAwake(true);
}

Vector2 PhysicsScene::VelocityOf(const Rigidbody2D& rigidbody) const {
    // Needs a rigidbody that has a body: the record in slot 0 holds a null one.
    const b2Vec2 v = bodies_[rigidbody.slot_].body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsScene::SetVelocityOf(const Rigidbody2D& rigidbody, Vector2 velocity) {
    BodyRecord& record = bodies_[rigidbody.slot_];
    // Box2D ignores a velocity given to a static body, so a switch from static to dynamic has to
    // reach it first.
    ApplyRigidbodyFields(record);
    record.body->SetLinearVelocity({velocity.x, velocity.y});
}

// --- stepping --------------------------------------------------------------------------------

void PhysicsScene::SyncFromTransforms() {
    for (BodyRecord& record : bodies_) {
        if (!record.body) continue;
        if (record.rigidbody) ApplyRigidbodyFields(record);
        PushTransform(record);
    }
    // Bodies made here for re-attached colliders start at their transforms, so need no push.
    for (std::uint32_t slot = 1; slot < colliders_.size(); ++slot)
        if (colliders_[slot].collider) SyncCollider(slot);
}

void PhysicsScene::PushTransform(BodyRecord& record) {
    const Pose now = PoseOf(*record.transform);
    // `WriteBack` stores the pose it wrote, so a rigidbody moved by Box2D is not pushed back; a
    // difference here means something else moved the transform.
    if (now == record.syncedTransform) return;
    record.body->SetTransform({now.position.x, now.position.y}, now.rotation * kRadiansPerDegree);
    record.body->SetAwake(true);
    record.syncedTransform = now;
    // Keeps `WriteBack` from taking this teleport for movement by Box2D.
    record.syncedBody = BodyPose(*record.body);
}

void PhysicsScene::SyncBodyOutlines() {
    for (BodyRecord& record : bodies_) {
        if (!record.body) continue;
        const b2Transform& pose = record.body->GetTransform();
        const bool enabled = record.body->IsEnabled();
        const bool moved = pose.p != record.outlinePose.p || pose.q.s != record.outlinePose.q.s ||
                           pose.q.c != record.outlinePose.q.c;
        if (!moved && enabled == record.outlinesEnabled) continue;
        record.outlinePose = pose;
        record.outlinesEnabled = enabled;
        for (const b2Fixture* fixture = record.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const std::uint32_t slot = SlotOf(*fixture);
            overlaps_.SetEnabled(slot, enabled);
            if (moved) overlaps_.Place(slot, pose);
        }
    }
}

void PhysicsScene::Step(float seconds) {
    SyncFromTransforms();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Comes after the world step so that outlines on bodies are tested where the bodies ended;
    // those without a body keep the pose from `SyncFromTransforms`.
    SyncBodyOutlines();
    overlaps_.Find(begun_);
}

void PhysicsScene::WriteBack() {
    for (BodyRecord& record : bodies_) {
        if (!record.rigidbody || record.body->GetType() == b2_staticBody) continue;
        const Pose now = BodyPose(*record.body);
        if (now == record.syncedBody) continue;
        Transform& transform = *record.transform;
        // Box2D knows no z, so the transform keeps its own.
        transform.SetPosition({now.position.x, now.position.y, transform.position().z});
        transform.SetRotationZ(now.rotation);
        record.syncedBody = now;
        // Read back rather than copied from `now`: if the transform returns a slightly different
        // value, the next `PushTransform` would otherwise teleport the body.
        record.syncedTransform = PoseOf(transform);
    }
}

const std::vector<PhysicsScene::TriggerPair>& PhysicsScene::TakeTriggerStarts() {
    taken_.clear();
    taken_.swap(begun_);  // the two buffers take turns, so steady state allocates nothing
    return taken_;
}

Collider2D* PhysicsScene::Resolve(ColliderId id) const {
    if (id.slot == 0 || id.slot >= colliders_.size()) return nullptr;
    const ColliderRecord& record = colliders_[id.slot];
    // An id with slot 3 and serial 7 gives nullptr once slot 3 is reused under serial 12.
    return record.serial == id.serial ? record.collider : nullptr;
}

// --- queries ---------------------------------------------------------------------------------

Collider2D* PhysicsScene::ColliderAt(Vector2 worldPoint) {
    // Brings both pictures up to date without stepping, so changes since the last step count.
    SyncFromTransforms();
    SyncBodyOutlines();
    Collider2D* best = nullptr;
    float bestZ = 0;
    overlaps_.AtPoint({worldPoint.x, worldPoint.y}, [&](std::uint32_t slot) {
        Collider2D* collider = colliders_[slot].collider;
        const float z = collider->transform().position().z;
        // At equal z the first one visited stays.
        if (!best || z < bestZ) {
            best = collider;
            bestZ = z;
        }
    });
    return best;
}

void PhysicsScene::CollectColliders(std::vector<const Collider2D*>& out) const {
    // Runs in slot order, which is not the order of adding once slots are reused.
    for (const ColliderRecord& record : colliders_)
        if (record.collider) out.push_back(record.collider);
}

}  // namespace henstorm
