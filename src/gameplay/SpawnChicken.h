#pragma once

#include <vector>

#include "gameplay/Wave.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

/// Releases one group of a wave's enemies, one by one, onto seven waypoint paths and into the
/// formation container; the wave's last spawner then tells the level driver and the flock
/// controller. Starts over whenever its object is enabled. Main thread.
class SpawnChicken : public Behaviour {
public:
    /// Path 1: marker objects whose x and y are the path points. Scene data (as are paths 2 to 7).
    std::vector<ObjectRef> waypoints;
    std::vector<ObjectRef> waypoints2;
    std::vector<ObjectRef> waypoints3;
    std::vector<ObjectRef> waypoints4;
    std::vector<ObjectRef> waypoints5;
    std::vector<ObjectRef> waypoints6;
    std::vector<ObjectRef> waypoints7;
    /// What this spawner releases. Scene data.
    Wave waves;
    /// Seconds of game time from enabling to the first release.
    float timeBeginWaves = 0.5f;
    /// Path speed given to every released enemy, in units per second.
    float speedChicken = 0;
    /// Hit points given to a released enemy that has none.
    int HeathChicken = 0;
    /// True when the next release is due.
    bool check_NextWave = false;
    /// Seconds of game time between two releases.
    float timeSpawn = 0;
    /// Parent of the released enemies (the formation container). Scene data.
    ObjectRef ChickenHouse;
    /// Marks the spawner that finishes its wave.
    bool lastSpawnChicken = false;
    /// Released enemies loop their path (only ever switched on here).
    bool loop = false;
    /// Released enemies dive at the ship alone at the end of each path run (only ever switched on).
    bool huntAlone = false;
    /// Index of the next enemy to release.
    int i = 0;

    /// The path list for number 1 to 7, or nullptr for any other number.
    const std::vector<ObjectRef>* PathFor(int number) const;

    /// Waits `seconds` of game time, then lets the first release happen.
    Routine WaitTimeBeginWave(float seconds);
    /// Waits `timeSpawn` seconds of game time, then lets the next release happen.
    Routine WaitBetween2Chicken();

    void OnEnable() override;
    void Update() override;

private:
    /// Releases `waves.enemyTemplate[i]` and sets it up; returns the instance (current call only).
    GameObject* Release();
    /// Marks the last enemy (if it was built) and tells the level driver and the flock controller that
    /// the wave is fully released.
    void FinishWave(GameObject* lastEnemy);
};

}  // namespace henstorm
