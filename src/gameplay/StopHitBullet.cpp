/*
 * Clears the animator's "Hit" flag when stop_animation is called, also by its registered name;
 * without an animator the call does nothing.
 */
#include "gameplay/StopHitBullet.h"

#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void StopHitBullet::Start() { ani = gameObject().GetComponent<Animator>(); }

void StopHitBullet::stop_animation() {
    if (Animator* animator = ani.Get()) animator->SetBool("Hit", false);
}

HENSTORM_REGISTER_COMPONENT(StopHitBullet, [](ComponentDeclaration<StopHitBullet>& d) {
    d.Method("stop_animation", &StopHitBullet::stop_animation);
});

}  // namespace henstorm
