#pragma once

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Collider2D;
class GameManagerBehavior;
class MoveEnemy;
class Prefab;

/// A player bullet: flies straight from `startPosition` to `targetPosition` and damages the first
/// enemy or boss it touches while the run is on; a kill scores, drops and plays the death sound.
class BulletBehavior : public Behaviour {
public:
    /// Units per second of game time (scene).
    float speed = 5.0f;
    /// Hit points removed per hit (scene).
    int damage = 1;
    /// Set by the gun at spawn.
    Vector3 startPosition;
    Vector3 targetPosition;
    /// Explosion where a boss dies (scene, not owned).
    const Prefab* BossDie_EF = nullptr;
    /// Coin dropped by a kill (scene, not owned).
    const Prefab* CoinTemplate = nullptr;
    /// Lucky clover (tagged "Clover") dropped when the kill count matches `RandomCheckLucky` (scene).
    const Prefab* CloverTemplate = nullptr;
    /// Length of the flight, taken on the bullet's first frame.
    float distance = 0;
    /// Game time of the bullet's first frame.
    float startTime = 0;
    /// The scene's game manager, looked up by the name "GameManager" on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;
    /// The lucky kill count, 20 to 29, drawn on the first frame.
    int RandomCheckLucky = 0;

    /// Arms the first-frame set-up for every spawn, fresh or reused.
    void OnEnable() override;
    /// Moves along the flight; released at the target or outside the play box.
    void Update() override;
    /// Hits a body tagged "enemy" or "boss" while the run is on; anything else is ignored.
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void SetUpFlight();
    void HitEnemy(MoveEnemy& enemy);
    void HitBoss(MoveEnemy& boss);
    bool RunIsOver();

    bool flightSetUp_ = false;
};

}  // namespace henstorm
