#include "platform/physics/PhysicsScene.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace henstorm {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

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

}  // namespace

// Records overlap starts during the step, and keeps apart colliders of one object or one rigidbody (a
// trigger on a non-dynamic rigidbody has a body of its own, but is still part of that rigidbody).
class PhysicsScene::Contacts final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Contacts(const PhysicsScene& scene, const std::vector<ColliderRecord>& colliders)
        : scene_(scene), colliders_(colliders) {}

    std::vector<TriggerPair> begun;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return scene_.MayMeet(*a, *b); }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;
        begun.push_back({IdOf(*a), IdOf(*b)});
    }

private:
    ColliderId IdOf(b2Fixture& fixture) const {
        auto slot = SlotOf(fixture);
        return {slot, colliders_[slot].serial};
    }

    const PhysicsScene& scene_;
    const std::vector<ColliderRecord>& colliders_;
};

bool PhysicsScene::MayMeet(const b2Fixture& a, const b2Fixture& b) const {
    const ColliderRecord& ra = colliders_[SlotOf(a)];
    const ColliderRecord& rb = colliders_[SlotOf(b)];
    if (ra.rigidbody && ra.rigidbody == rb.rigidbody) return false;
    return &ra.collider->gameObject() != &rb.collider->gameObject();
}

StillOverlaps::Key PhysicsScene::KeyOf(const b2Fixture& fixture) const {
    const auto slot = SlotOf(fixture);
    const ColliderRecord& record = colliders_[slot];
    return record.collider ? StillOverlaps::Key{slot, record.serial} : StillOverlaps::Key{};
}

void PhysicsScene::NoteMoved(std::uint32_t colliderSlot) {
    still_.Moved({colliderSlot, colliders_[colliderSlot].serial});
}

PhysicsScene::PhysicsScene()
    : bodies_(1),
      colliders_(1),
      contacts_(std::make_unique<Contacts>(*this, colliders_)),
      still_({[this](const b2Fixture& f) { return KeyOf(f); },
              [this](const b2Fixture& a, const b2Fixture& b) { return MayMeet(a, b); },
              [this](StillOverlaps::Key key) -> b2Fixture* {
                  return Resolve({key.slot, key.serial}) ? colliders_[key.slot].fixture : nullptr;
              }}),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    // Most bodies teleport with their transforms, so sweeping them for time of impact buys nothing.
    world_->SetContinuousPhysics(false);
}

PhysicsScene::~PhysicsScene() = default;

// --- colliders -------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider2D& collider) { Attach(collider, NearestEnabledRigidbody(collider)); }

void PhysicsScene::RemoveCollider(Collider2D& collider) { Detach(collider); }

void PhysicsScene::Attach(Collider2D& collider, Rigidbody2D* rigidbody) {
    const std::uint32_t slot = TakeSlot(colliders_, freeColliders_);
    const bool trigger = collider.isTrigger;
    const bool onRigidbody = RidesRigidbody(rigidbody, trigger);
    const std::uint32_t body =
        onRigidbody ? rigidbody->slot_
                    : CreateBody(collider.transform(), nullptr, trigger, !rigidbody || rigidbody->simulated);
    ColliderRecord& record = colliders_[slot];
    record = {&collider, nullptr, body, nextSerial_, rigidbody, onRigidbody, trigger, {}};
    nextSerial_ = nextSerial_ == UINT32_MAX ? 1 : nextSerial_ + 1;
    record.geometry = GeometryOf(record);

    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = record.geometry.shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                               : static_cast<b2Shape&>(box);
    record.geometry.WriteTo(shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = trigger;
    def.density = 1;
    def.userData.pointer = slot;
    b2Body& b2body = *bodies_[body].body;
    record.fixture = b2body.CreateFixture(&def);
    b2body.SetAwake(true);  // a sleeping body would not look for the new fixture's contacts
    collider.slot_ = slot;
    NoteMoved(slot);
}

void PhysicsScene::Detach(Collider2D& collider) {
    const std::uint32_t slot = collider.slot_;
    if (slot == 0) return;
    ColliderRecord& record = colliders_[slot];
    if (record.onRigidbody)
        bodies_[record.body].body->DestroyFixture(record.fixture);
    else
        DestroyBody(record.body);
    record = {};
    freeColliders_.push_back(slot);
    collider.slot_ = 0;
}

FixtureGeometry PhysicsScene::GeometryOf(const ColliderRecord& record) const {
    const Collider2D& collider = *record.collider;
    const Transform& own = collider.transform();
    const Transform& carrier = *bodies_[record.body].transform;
    const Vector3 scale = own.lossyScale();
    FixtureGeometry geometry{collider.shape(), collider.offset, {scale.x, scale.y}, {}, 0};
    if (&own != &carrier) {
        // A child collider on its parent's body: place it in the body's frame.
        const Vector3 d = own.position() - carrier.position();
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
    if (collider.isTrigger != record.trigger || collider.shape().kind != record.geometry.shape.kind ||
        RidesRigidbody(record.rigidbody, collider.isTrigger) != record.onRigidbody) {
        Rigidbody2D* rigidbody = record.rigidbody;
        Detach(collider);
        Attach(collider, rigidbody);
        return;
    }
    b2Body& body = *record.fixture->GetBody();
    if (!record.onRigidbody && record.rigidbody) body.SetEnabled(record.rigidbody->simulated);
    FixtureGeometry geometry = GeometryOf(record);
    if (geometry == record.geometry) return;
    // Reshaping in place keeps the fixture's contacts, so a scale pulse does not restart overlaps.
    record.geometry = geometry;
    geometry.WriteTo(*record.fixture->GetShape());
    body.ResetMassData();
    body.SetTransform(body.GetPosition(), body.GetAngle());  // refreshes the broad phase
    body.SetAwake(true);
    NoteMoved(slot);
}

// --- bodies ----------------------------------------------------------------------------------

std::uint32_t PhysicsScene::CreateBody(Transform& transform, Rigidbody2D* rigidbody, bool ownTrigger,
                                       bool enabled) {
    const std::uint32_t slot = TakeSlot(bodies_, freeBodies_);
    const Vector3 position = transform.position();
    const float rotation = transform.rotationZ();
    b2BodyDef def;
    def.position.Set(position.x, position.y);
    def.angle = rotation * kRadiansPerDegree;
    def.enabled = enabled;
    if (rigidbody) {
        def.type = Box2DType(rigidbody->bodyType);
        def.gravityScale = rigidbody->gravityScale;
        def.linearVelocity.Set(rigidbody->velocity_.x, rigidbody->velocity_.y);
        // A resting body would miss the triggers that move onto it: Box2D skips contacts whose bodies
        // are all asleep or static.
        def.allowSleep = false;
    } else {
        def.type = ownTrigger ? b2_staticBody : b2_kinematicBody;
        def.gravityScale = 0;
        def.fixedRotation = true;
    }
    b2Body* body = world_->CreateBody(&def);
    const Pose pose{{position.x, position.y}, rotation};
    BodyRecord& record = bodies_[slot];
    record = {body, &transform, rigidbody, pose, BodyPose(*body)};
    if (rigidbody) {
        record.type = rigidbody->bodyType;
        record.gravityScale = rigidbody->gravityScale;
        record.simulated = rigidbody->simulated;
    }
    return slot;
}

PhysicsScene::Pose PhysicsScene::BodyPose(const b2Body& body) {
    return {{body.GetPosition().x, body.GetPosition().y}, body.GetAngle() / kRadiansPerDegree};
}

void PhysicsScene::DestroyBody(std::uint32_t slot) {
    world_->DestroyBody(bodies_[slot].body);
    bodies_[slot] = {};
    freeBodies_.push_back(slot);
}

void PhysicsScene::AddRigidbody(Rigidbody2D& rigidbody) {
    rigidbody.slot_ = CreateBody(rigidbody.transform(), &rigidbody, false, rigidbody.simulated);
    // Colliders below that now have this as their nearest rigidbody move onto it.
    scratch_.clear();
    rigidbody.gameObject().GetComponentsInChildren(scratch_);
    for (Collider2D* collider : scratch_) {
        if (collider->slot_ == 0 || NearestEnabledRigidbody(*collider) != &rigidbody) continue;
        Detach(*collider);
        Attach(*collider, &rigidbody);
    }
}

void PhysicsScene::RemoveRigidbody(Rigidbody2D& rigidbody) {
    scratch_.clear();
    for (const ColliderRecord& record : colliders_)
        if (record.collider && record.rigidbody == &rigidbody) scratch_.push_back(record.collider);
    for (Collider2D* collider : scratch_) Detach(*collider);
    DestroyBody(rigidbody.slot_);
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
    record.body->SetEnabled(record.simulated);
    record.body->SetAwake(true);
}

Vector2 PhysicsScene::VelocityOf(const Rigidbody2D& rigidbody) const {
    const b2Vec2 v = bodies_[rigidbody.slot_].body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsScene::SetVelocityOf(const Rigidbody2D& rigidbody, Vector2 velocity) {
    BodyRecord& record = bodies_[rigidbody.slot_];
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
    const Vector3 position = record.transform->position();
    const Pose now{{position.x, position.y}, record.transform->rotationZ()};
    if (now == record.syncedTransform) return;
    record.body->SetTransform({now.position.x, now.position.y}, now.rotation * kRadiansPerDegree);
    record.body->SetAwake(true);
    for (const b2Fixture* fixture = record.body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        NoteMoved(SlotOf(*fixture));
    record.syncedTransform = now;
    record.syncedBody = BodyPose(*record.body);
}

void PhysicsScene::Step(float seconds) {
    SyncFromTransforms();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    stillBegun_.clear();
    still_.Find(*world_, stillBegun_);
    for (const auto& [a, b] : stillBegun_)
        contacts_->begun.push_back({{a.slot, a.serial}, {b.slot, b.serial}});
}

void PhysicsScene::WriteBack() {
    for (BodyRecord& record : bodies_) {
        if (!record.rigidbody || record.body->GetType() == b2_staticBody) continue;
        const Pose now = BodyPose(*record.body);
        if (now == record.syncedBody) continue;
        Transform& transform = *record.transform;
        transform.SetPosition({now.position.x, now.position.y, transform.position().z});
        transform.SetRotationZ(now.rotation);
        const Vector3 written = transform.position();
        record.syncedBody = now;
        record.syncedTransform = {{written.x, written.y}, transform.rotationZ()};
    }
}

const std::vector<PhysicsScene::TriggerPair>& PhysicsScene::TakeTriggerStarts() {
    taken_.clear();
    taken_.swap(contacts_->begun);  // the two buffers take turns, so steady state allocates nothing
    return taken_;
}

Collider2D* PhysicsScene::Resolve(ColliderId id) const {
    if (id.slot == 0 || id.slot >= colliders_.size()) return nullptr;
    const ColliderRecord& record = colliders_[id.slot];
    return record.serial == id.serial ? record.collider : nullptr;
}

// --- queries ---------------------------------------------------------------------------------

Collider2D* PhysicsScene::ColliderAt(Vector2 worldPoint) {
    SyncFromTransforms();
    struct Query final : b2QueryCallback {
        Query(const std::vector<ColliderRecord>& colliders, b2Vec2 point)
            : colliders(colliders), point(point) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (!fixture->TestPoint(point)) return true;
            Collider2D* collider = colliders[fixture->GetUserData().pointer].collider;
            const float z = collider->transform().position().z;
            if (!best || z < bestZ) {
                best = collider;
                bestZ = z;
            }
            return true;
        }
        const std::vector<ColliderRecord>& colliders;
        b2Vec2 point;
        Collider2D* best = nullptr;
        float bestZ = 0;
    } query(colliders_, {worldPoint.x, worldPoint.y});
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    world_->QueryAABB(&query, box);
    return query.best;
}

void PhysicsScene::CollectColliders(std::vector<const Collider2D*>& out) const {
    for (const ColliderRecord& record : colliders_)
        if (record.collider) out.push_back(record.collider);
}

}  // namespace henstorm
