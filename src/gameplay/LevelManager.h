#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class GameManagerBehavior;

/// The level driver on the object "LevelManager": puts the waves on stage one at a time, notices
/// when a wave is cleared and advances the game manager's wave counter (which wins after the last
/// wave). Main thread.
class LevelManager : public Behaviour {
public:
    /// The waves in order; each is inactive in the scene until its turn. Scene data.
    std::vector<ObjectRef> Level;
    /// Index of the wave on stage, from 0.
    int level_current = 0;
    /// The game manager, looked up by name when created.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Set by the wave's last spawner once it has released its last enemy; cleared by `NextLevel`.
    bool spawnedAll = false;
    /// 0 while the current wave is watched; 1 from its clearing until the next wave is on stage.
    int count = 0;
    /// 1 when the extra-life item was bought for this level (pre-level shop; failure screen).
    static inline int CheckBuyHeath = 0;

    /// Takes the current wave off stage and puts the next one on.
    void NextLevel();
    /// Waits 3.0 s of game time, then activates the current wave.
    Routine WaitFirstTurn();
    /// Waits 3.0 s of game time, then `NextLevel()` and watches again.
    Routine Wait2TurnSpawn();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// `Level[index]` when it is in range and set, else nullptr.
    GameObject* WaveAt(int index) const;
    /// True while the current wave still has enemies, a boss, or no ship.
    static bool WaveStillOpen();
};

}  // namespace henstorm
