#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class GameManagerBehavior;

/// A light drag control: moves its own object under the finger while the run is on.
class MovePlayer : public Behaviour {
public:
    /// The scene's game manager, looked up by the name "GameManager" on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;

    /// Looks up the game manager.
    void Start() override;
    /// Follows the finger (engine drag callback), not once the run is over.
    void OnMouseDrag() override;
};

}  // namespace henstorm
