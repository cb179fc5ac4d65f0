/*
 * Adds the collider to its world's physics scene when enabled, and keeps that scene's pointer so
 * disabling removes it from the same one.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace henstorm {

void Collider2D::OnEnable() {
    scene_ = &PhysicsWorld2D::Of(gameObject().world()).scene();
    scene_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    scene_->RemoveCollider(*this);
    scene_ = nullptr;
}

}  // namespace henstorm
