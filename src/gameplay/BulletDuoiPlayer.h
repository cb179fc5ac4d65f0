#pragma once

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class GameManagerBehavior;
class Prefab;

/// A homing enemy bullet: follows the ship, pointing at it, for `timeDieBullet` seconds of game time,
/// then vanishes; destroys the ship on contact unless its shield is up.
class BulletDuoiPlayer : public Behaviour {
public:
    /// The ship's position, refreshed every frame.
    Vector3 endPosition;
    /// Units per second of game time.
    float speed = 3.0f;
    /// Lifetime in seconds of game time.
    float timeDieBullet = 0;
    /// Age in seconds of game time.
    float timeCount = 0;
    /// Explosion where the ship is destroyed.
    const Prefab* EF_PlayerDie = nullptr;
    /// The game manager, looked up on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;

    /// Starts the lifetime over for every spawn.
    void OnEnable() override;
    /// Looks up the game manager.
    void Start() override;
    /// Ages the bullet and steers it at the ship.
    void Update() override;
    /// Contact with the ship while the run is on: breaks its shield or destroys it; the bullet is spent.
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace henstorm
