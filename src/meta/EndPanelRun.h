#pragma once

#include "platform/engine/ObjectRef.h"

namespace henstorm {

class FXSound;
class GameManagerBehavior;

/// What both end panels take from the run when they open: its score, time and level, and the scene's
/// sound-effect player counting the figures up until the panel stops it. Main thread.
class EndPanelRun {
public:
    /// Takes the figures from `manager` (zeros without one).
    void Take(const GameManagerBehavior* manager);
    /// Starts the count sound on the scene's sound-effect player; that player, if there is one.
    FXSound* StartCountSound();
    /// Stops the count sound, once.
    void StopCountSound();

    int score = 0;
    int time = 0;
    int level = 0;

private:
    ComponentRef<FXSound> countPlayer_;
};

}  // namespace henstorm
