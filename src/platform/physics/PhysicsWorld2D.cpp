/*
 * Steps a world's physics, then tells the behaviours on both objects about each overlap that
 * began. FixedStep steps the scene before it takes the started pairs, and runs Deliver once for
 * each direction of a pair. Pairs carry ids rather than pointers, as a callback may remove a
 * collider that a later pair names.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsScene.h"

namespace henstorm {
namespace {

// A request on an ancestor counts as well, so a child whose own flag is unset is refused too.
bool DestroyPending(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().destroyRequested()) return true;
    return false;
}

// The collider if it may still take part in a delivery: same fixture, object not on its way out.
Collider2D* Participant(const PhysicsScene& scene, PhysicsScene::ColliderId id) {
    Collider2D* collider = scene.Resolve(id);
    return collider && !DestroyPending(collider->gameObject()) ? collider : nullptr;
}

// Both sides are checked again after every call: any callback may switch either of them off.
void Deliver(const PhysicsScene& scene, PhysicsScene::ColliderId receiver, PhysicsScene::ColliderId other) {
    Collider2D* self = Participant(scene, receiver);
    Collider2D* partner = Participant(scene, other);
    // The component list is read anew on each pass, as a callback may change it.
    for (std::size_t i = 0; self && partner && i < self->gameObject().components().size(); ++i) {
        auto* behaviour = self->gameObject().components()[i]->AsBehaviour();
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        behaviour->OnTriggerEnter2D(*partner);
        self = Participant(scene, receiver);
        partner = Participant(scene, other);
    }
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : scene_(std::make_unique<PhysicsScene>()) {}

// Defined here, where PhysicsScene is a complete type, which unique_ptr needs to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Of(World& world) {
    if (auto* physics = world.GetModule<PhysicsWorld2D>()) return *physics;
    return world.AddModule(std::make_unique<PhysicsWorld2D>());
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 worldPoint) { return scene_->ColliderAt(worldPoint); }

void PhysicsWorld2D::CollectColliders(std::vector<const Collider2D*>& out) const {
    scene_->CollectColliders(out);
}

void PhysicsWorld2D::FixedStep(World&, float fixedDeltaTime) {
    scene_->Step(fixedDeltaTime);
    const auto& begun = scene_->TakeTriggerStarts();
    for (const PhysicsScene::TriggerPair& pair : begun) {
        // Side a hears first, so whatever its behaviours switch off is already seen when b's turn
        // comes.
        Deliver(*scene_, pair.a, pair.b);
        Deliver(*scene_, pair.b, pair.a);
    }
}

}  // namespace henstorm
