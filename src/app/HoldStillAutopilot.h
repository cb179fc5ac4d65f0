#pragma once

#include "app/Autopilot.h"

namespace henstorm {

/// The simplest autopilot: never presses, so the ship holds still.
class HoldStillAutopilot : public Autopilot {
public:
    bool NextPress(World& world, Vector2& screenPixels) override;
};

}  // namespace henstorm
