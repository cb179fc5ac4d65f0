#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

/// A boss's attack controller: when switched on it plays the boss tune and puts the first attack on
/// stage; each time the attack on stage says it is done (`spawnedAll`) it takes it off, pauses 2.0 s of
/// game time and puts the next one on, cycling through `Level` for as long as the boss lives. It does
/// not switch while the ship is destroyed.
class BulletBossControl : public Behaviour {
public:
    /// Seconds of game time between two attacks.
    static constexpr double kPauseSeconds = 2.0;
    /// The boss tune's entry in the music player's list.
    static constexpr int kBossTune = 5;

    /// The attack objects (each with a `BossShot`), in order; all inactive in the scene.
    std::vector<ObjectRef> Level;
    /// Index of the attack on stage.
    int level_current = 0;
    /// Set by the attack on stage when it is done (scene, false).
    bool spawnedAll = false;
    /// 1 while pausing between attacks, else 0.
    int count = 0;

    /// The next attack in the list (the first after the last) on stage.
    void NextLevel();
    /// Waits 2.0 s of game time, then puts the next attack on stage.
    Routine Wait2TurnSpawn();

    /// Boss tune; the current attack on stage.
    void OnEnable() override;
    /// Takes a finished attack off stage and starts the pause.
    void Update() override;

private:
    GameObject* AttackAt(int index) const;
};

}  // namespace henstorm
