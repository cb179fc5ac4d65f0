/*
 * Ties a rigidbody to its world's physics scene while enabled: velocity is read from the scene
 * then, and from the stored copy otherwise.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

Vector2 Rigidbody2D::velocity() const { return scene_ ? scene_->VelocityOf(*this) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (scene_) scene_->SetVelocityOf(*this, velocity);
}

void Rigidbody2D::OnEnable() {
    // Of adds the physics module if the world has none yet.
    scene_ = &PhysicsWorld2D::Of(gameObject().world()).scene();
    scene_->AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    // Read before the body is removed and the scene let go; velocity() returns this copy until the
    // next OnEnable.
    velocity_ = scene_->VelocityOf(*this);
    scene_->RemoveRigidbody(*this);
    scene_ = nullptr;
}

HENSTORM_REGISTER_COMPONENT(Rigidbody2D, [](ComponentDeclaration<Rigidbody2D>& d) {
    d.Enum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                             {"Kinematic", RigidbodyType2D::Kinematic},
                             {"Static", RigidbodyType2D::Static}});
    d.Field("bodyType", &Rigidbody2D::bodyType);
    d.Field("gravityScale", &Rigidbody2D::gravityScale);
    d.Field("simulated", &Rigidbody2D::simulated);
});

}  // namespace henstorm
