#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollRect.h"

namespace henstorm {

/// Puts the level map's scroll view where the player has got to, once, when the map opens: from level
/// 3 on it scrolls to ("LevelCompleted" − 1) / 23 of its height; below that it keeps the scene's
/// position. Inertia is off until then, so nothing coasts past the place. Main thread.
class ScrollMain : public Behaviour {
public:
    /// The scroll view on this object, taken on the first frame.
    ComponentRef<ScrollRect> scroll;
    /// True until the first positioning is done.
    bool LerpV = true;

    void Start() override;
    void Update() override;
};

}  // namespace henstorm
