#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Animator;

/// Ends an enemy's hit flash; sits on the enemy's animated child.
class StopHitBullet : public Behaviour {
public:
    /// The animator on this object, taken on the first frame.
    ComponentRef<Animator> ani;

    /// Takes the animator.
    void Start() override;
    /// Sets the animator bool "Hit" to false (an animation event at the end of the hit flash).
    void stop_animation();
};

}  // namespace henstorm
