#pragma once

#include "platform/base/Vector2.h"

namespace henstorm {

class World;

/// Flies the ship in `--autoplay` runs. The frame loop asks it once per frame, before the frame runs,
/// where the primary press should be, and feeds the answer to a scripted input back-end.
class Autopilot {
public:
    virtual ~Autopilot() = default;
    /// True to hold the press at `screenPixels` (origin at the top-left, as a window reports) for
    /// the coming frame; false to lift it. Main thread.
    virtual bool NextPress(World& world, Vector2& screenPixels) = 0;
    /// Its press was taken over (by a player's or a replayed press) and lifted: the next press starts
    /// anew, on the ship.
    virtual void PressLost() {}
};

}  // namespace henstorm
