#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class GameObject;

/// The flock controller of one wave: collects the formation's members once the wave is released and
/// then sends the next one on a dive at the ship every half second. One per wave, on the wave object or
/// an ancestor of its spawners.
class ChickenControl : public Behaviour {
public:
    /// Most members the flock sends on dives per collection.
    static constexpr int kMaxHunters = 35;

    /// The formation container whose children are collected.
    ObjectRef ChickenHouse;
    /// Handed to each diving enemy as the object it is attached to while diving.
    ObjectRef ChickenStartHunt;
    /// Whether this wave dives at all.
    bool checkHunt = false;
    /// Copied on the first frame to the formation's `RandomBulletEnemy::begin`: whether it fires.
    bool willSpawnBullet = false;
    /// Dive duration handed to each diving enemy, seconds.
    float timeHunt = 0;
    /// Seconds of game time from the collection to the first dive.
    float timeBeginHunt = 2.0f;
    /// Dive height scale handed to every member.
    float HeSovy = 0.1f;
    /// Dive gravity growth handed to every member.
    float HeSoElapse_time = 2.0f;
    /// The collected members in child order; kept at least `kMaxHunters` long.
    std::vector<ObjectRef> chicken;
    /// Dives are running.
    bool beginHunt = false;
    /// Seconds of game time since the last dive order.
    float timeCount = 0;
    /// Index of the next member to consider, 0 to `kMaxHunters`.
    int chickenCount = 0;

    /// Collects the container's children as the flock (1 to 59 of them) and starts `WaitTime`.
    /// Called by the wave's last spawner when it has released its last enemy.
    void MakeArrayWithChicken();
    /// Waits `timeBeginHunt` seconds of game time, then lets the dives begin if `checkHunt` is set.
    Routine WaitTime();

    /// Sizes the member list.
    void Awake() override;
    /// Tells the formation whether it fires this wave.
    void Start() override;
    /// Sends at most one dive order per half second.
    void Update() override;

private:
    void OrderDive(const GameObject& ship);
};

}  // namespace henstorm
