#pragma once

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class GameManagerBehavior;
class Prefab;

/// A straight enemy bullet: flies from `startPosition` to `targetPosition`, is released at its target
/// or when it leaves the play area, and destroys the ship on contact unless its shield is up.
class BulletEnemy : public Behaviour {
public:
    /// Units per second of game time (set again by the shooter).
    float speed = 5.0f;
    /// World position the flight starts from; set by the shooter at spawn.
    Vector3 startPosition;
    /// World position the flight ends at; set by the shooter at spawn.
    Vector3 targetPosition;
    /// Burst shown at the target by `PlayParticle`.
    const Prefab* Template_BulletDestroy = nullptr;
    /// Explosion where the ship is destroyed.
    const Prefab* EF_PlayerDie = nullptr;
    /// Length of the flight, taken on the bullet's first frame.
    float distance = 0;
    /// Game time of the bullet's first frame.
    float startTime = 0;
    /// The game manager, looked up on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;

    /// Shows the bullet's burst at its target; called by an animation event of the bullet.
    void PlayParticle();
    /// Puts back the speed the template gave, which a pooled instance may have lost to an earlier shooter.
    void UseTemplateSpeed() { speed = templateSpeed_; }

    /// Remembers the template's speed.
    void Awake() override { templateSpeed_ = speed; }

    /// Marks the flight as not yet begun, so every spawn takes its own start time.
    void OnEnable() override;
    /// Moves along the flight and releases the bullet at its end or outside the play area.
    void Update() override;
    /// Contact with the ship while the run is on: breaks its shield or destroys it; the bullet is spent.
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void BeginFlight();
    bool begun_ = false;
    float templateSpeed_ = 5.0f;
};

}  // namespace henstorm
