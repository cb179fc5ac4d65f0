/*
 * Releases a list of enemy templates one at a time, driven by check_NextWave and the index i.
 * OnEnable resets both and starts the first delay; when the delay raises the flag, Update releases
 * one enemy and lowers it again. WaitBetween2Chicken then raises the flag and advances i for the
 * next one. After the last template no wait is started, so the spawner idles until it is enabled
 * again, and the one marked lastSpawnChicken reports the finished wave.
 */
#include "gameplay/SpawnChicken.h"

#include <cstddef>

#include "gameplay/ChickenControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MoveEnemy.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

// The result points at this component's own list, not at a copy. For a number such as 0 or 8 the
// enemy starts at its template's position and its waypoints are left alone.
const std::vector<ObjectRef>* SpawnChicken::PathFor(int number) const {
    switch (number) {
        case 1:
            return &waypoints;
        case 2:
            return &waypoints2;
        case 3:
            return &waypoints3;
        case 4:
            return &waypoints4;
        case 5:
            return &waypoints5;
        case 6:
            return &waypoints6;
        case 7:
            return &waypoints7;
        default:
            return nullptr;
    }
}

Routine SpawnChicken::WaitTimeBeginWave(float seconds) {
    co_await WaitSeconds(seconds);
    check_NextWave = true;
}

Routine SpawnChicken::WaitBetween2Chicken() {
    co_await WaitSeconds(timeSpawn);
    // The flag and the index change in the same resume with no wait between them, so Update cannot
    // release the old index twice.
    check_NextWave = true;
    i += 1;
}

void SpawnChicken::OnEnable() {
    i = 0;
    check_NextWave = false;
    StartRoutine(WaitTimeBeginWave(timeBeginWaves));
}

void SpawnChicken::Update() {
    const int templates = static_cast<int>(waves.enemyTemplate.size());
    if (!check_NextWave || i >= templates) return;
    GameObject* enemy = Release();
    check_NextWave = false;
    // The index still names the enemy just released, because only the wait routine advances it.
    // With three templates, 0 and 1 start another wait and 2 ends the wave.
    if (i + 1 < templates)
        StartRoutine(WaitBetween2Chicken());
    else if (lastSpawnChicken)
        FinishWave(enemy);
}

GameObject* SpawnChicken::Release() {
    const Prefab* enemyTemplate = waves.enemyTemplate[i];
    // An empty entry still uses up its turn: nothing appears, but the wait for the next one runs
    // as usual.
    if (!enemyTemplate) return nullptr;
    const std::size_t index = static_cast<std::size_t>(i);
    const std::vector<ObjectRef>* path =
        index < waves.numberWave.size() ? PathFor(waves.numberWave[index]) : nullptr;
    // Placed on its path's first point at once: an enemy at the template's spot for even one frame
    // could touch the ship or take bullets there.
    Vector3 at = enemyTemplate->position();
    if (path && !path->empty() && (*path)[0]) at = (*path)[0]->transform().position();
    GameObject* enemy = Pool::Spawn(*enemyTemplate, at, 0);
    if (!enemy) return nullptr;
    if (auto* mover = enemy->GetComponent<MoveEnemy>()) {
        mover->speed = speedChicken;
        // Zero means the template brings no hit points of its own; any other value is kept.
        if (mover->Heath == 0) mover->Heath = HeathChicken;
        if (loop) mover->loop = true;
        if (huntAlone) mover->huntAlone = true;
        if (path) mover->waypoints = *path;
    }
    if (GameObject* house = ChickenHouse.Get()) enemy->transform().SetParent(&house->transform());
    return enemy;
}

// The flock controller is called last, when the final enemy is already marked and the level driver
// already has spawnedAll set. A null lastEnemy skips only the marking.
void SpawnChicken::FinishWave(GameObject* lastEnemy) {
    if (MoveEnemy* mover = lastEnemy ? lastEnemy->GetComponent<MoveEnemy>() : nullptr)
        mover->lastSpawnChicken = true;
    if (GameObject* driverObject = GameObject::Find("LevelManager"))
        if (auto* driver = driverObject->GetComponent<LevelManager>()) driver->spawnedAll = true;
    if (auto* flock = gameObject().GetComponentInParent<ChickenControl>()) flock->MakeArrayWithChicken();
}

HENSTORM_REGISTER_COMPONENT(SpawnChicken, [](ComponentDeclaration<SpawnChicken>& d) {
    d.Field("waypoints", &SpawnChicken::waypoints);
    d.Field("waypoints2", &SpawnChicken::waypoints2);
    d.Field("waypoints3", &SpawnChicken::waypoints3);
    d.Field("waypoints4", &SpawnChicken::waypoints4);
    d.Field("waypoints5", &SpawnChicken::waypoints5);
    d.Field("waypoints6", &SpawnChicken::waypoints6);
    d.Field("waypoints7", &SpawnChicken::waypoints7);
    d.Field("waves", &SpawnChicken::waves);
    d.Field("timeBeginWaves", &SpawnChicken::timeBeginWaves);
    d.Field("speedChicken", &SpawnChicken::speedChicken);
    d.Field("HeathChicken", &SpawnChicken::HeathChicken).Range(0, 1000000);
    d.Field("timeSpawn", &SpawnChicken::timeSpawn);
    d.Field("ChickenHouse", &SpawnChicken::ChickenHouse);
    d.Field("lastSpawnChicken", &SpawnChicken::lastSpawnChicken);
    d.Field("loop", &SpawnChicken::loop);
    d.Field("huntAlone", &SpawnChicken::huntAlone);
});

}  // namespace henstorm
