#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

/// Gives a boss time to fly in: switches its attack controller on 4.0 s of game time after its first
/// frame.
class WaitBossBeginGun : public Behaviour {
public:
    /// Seconds of game time from the boss's first frame to its first attack.
    static constexpr double kDelaySeconds = 4.0;

    /// The attack controller's object (scene).
    ObjectRef shotBoss;

    /// Starts the wait.
    void Start() override;

private:
    Routine WaitThenArm();
};

}  // namespace henstorm
