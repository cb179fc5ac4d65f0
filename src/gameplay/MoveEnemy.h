#pragma once

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class GameManagerBehavior;
class Prefab;

/// Moves an enemy (chicken, rock or boss): along its waypoint path into the formation, on parabolic
/// dives ordered by `ChickenControl`, back to its place, and on lone dives at the ship. Holds its hit
/// points and kills the ship on contact. One per enemy object; scene fields come from the template and
/// are partly overwritten by the spawner.
class MoveEnemy : public Behaviour {
public:
    /// The path: marker objects whose x and y are the points. The enemy's own copy of its spawner's list.
    std::vector<ObjectRef> waypoints;
    /// Index of the last point reached; the enemy flies toward entry `currentWaypoint` + 1.
    int currentWaypoint = 0;
    /// Score for a kill.
    int scoreBonus = 0;
    /// The formation container (set again by the flock controller).
    ObjectRef ChickenHouse;
    /// Fixed object a diving enemy is attached to (set by the flock controller).
    ObjectRef ChickenStartHunt;
    /// Explosion spawned where the ship is destroyed; owned by the template library.
    const Prefab* EF_PlayerDie = nullptr;
    /// The game manager, looked up on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Hit points; player bullets take them off.
    int Heath = 0;
    /// Kind for the death sound: 1 chicken, 2 rock.
    int ChickenValue = 0;
    /// Marker of the ship's position for a lone dive; created on first use.
    ObjectRef Dot;
    /// Vertical scale of the dive.
    float HeSovy = 0;
    /// Rate at which the dive's gravity term grows.
    float HeSoelapse_time = 1.5f;
    /// Set on the last enemy of the wave's last spawner; its path end starts the formation's sway.
    bool lastSpawnChicken = false;
    /// Following the path.
    bool beginMove = true;
    /// Start the path over at its end.
    bool loop = false;
    /// Dive alone at the end of each path run.
    bool huntAlone = false;
    /// A lone dive is due.
    bool beginHuntAlone = false;
    /// Diving.
    bool beginHunt = false;
    /// Chosen to dive; waiting for the formation to be centred.
    bool checkInHunt = false;
    /// Flying back after a dive.
    bool checkOutHunt = false;
    /// Path and return speed, units per second of game time.
    float speed = 0;
    /// Duration parameter of the dive, seconds.
    float timeHunt = 0;
    /// Horizontal dive velocity, units per second.
    float vx = 0;
    /// Initial vertical dive velocity, units per second.
    float vy = 0;
    /// Height of the ship when the dive was planned; the dive ends below it.
    float PlayerY = 0;
    /// Dive clock; not reset between dives.
    float elapse_time = 0;

    /// Plans a dive from `start` to `end` (world positions) lasting `t` seconds: sets `vx`, `vy`, `PlayerY`.
    void moveparabol(Vector3 start, Vector3 end, float t);
    /// Called by the bullet that kills the enemy: one more kill toward the clover, score + `scoreBonus`.
    void ScoreAdd();

    /// Looks up the game manager and places the enemy on the first point of its path.
    void Start() override;
    /// Path, dive start, dive, return and lone dive, in that order.
    void Update() override;
    /// Contact with the ship: breaks its shield or destroys it; an ordinary enemy is spent.
    void OnTriggerEnter2D(Collider2D& other) override;
    /// Removes the lone-dive marker.
    void OnDestroy() override;

private:
    void FollowPath();
    void StartDiveWhenCentred();
    void Dive();
    void ReturnToFormation();
    void PlanLoneDive();
};

}  // namespace henstorm
