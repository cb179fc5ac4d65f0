#pragma once

#include "meta/GameState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceSlot.h"

namespace henstorm {

/// Long-lived record of the kind of scene showing. The first tracker becomes `THIS` and survives scene
/// loads; later copies remove themselves. Main thread.
class TrackingSceneController : public Behaviour {
public:
    /// The live tracker, or nullptr before the first one is created (cleared when it is destroyed).
    static inline InstanceSlot<TrackingSceneController> THIS;
    /// Set by the screens; `HomeScene` when a tracker is created.
    GameState gameState = GameState::HomeScene;

    /// The live tracker's state, or `HomeScene` when there is none.
    static GameState CurrentState();
    /// Sets the live tracker's state; nothing when there is none.
    static void SetCurrentState(GameState state);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace henstorm
